/*
 * Generic types from Signature attributes. A signature is parsed into nodes, which are
 * resolved into Types in the scope of a class, method or constructor: type variables are
 * found in that declaration and then in the ones enclosing it, classes through the loader of
 * the declaring class. Bounds of type variables are resolved only when asked for, so that a
 * variable may appear in its own bound (<T extends Comparable<T>>).
 */
package norq.lang.reflect;

import java.lang.reflect.Constructor;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.GenericSignatureFormatError;
import java.lang.reflect.MalformedParameterizedTypeException;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.util.ArrayList;

public final class GenericSignature {
    private static final Type[] NO_TYPES = new Type[0];
    private static final TypeVariable<?>[] NO_VARIABLES = new TypeVariable<?>[0];

    private GenericSignature() {
    }

    // ---------------------------------------------------------------------------------
    // Entry points: each takes the declaration and its Signature attribute (null: none).

    /** The type variables a class, method or constructor signature declares. */
    public static TypeVariable<?>[] typeParameters(GenericDeclaration declaration, String signature) {
        if (signature == null || !signature.startsWith("<")) {
            return NO_VARIABLES;
        }
        Reader reader = new Reader(signature);
        Formal[] formals = reader.formals();
        TypeVariable<?>[] variables = new TypeVariable<?>[formals.length];
        for (int i = 0; i < formals.length; i++) {
            variables[i] = new TypeVariableImpl<GenericDeclaration>(declaration, formals[i].name, formals[i].bounds);
        }
        return variables;
    }

    /** The superclass of a class signature; the erased one without a signature. */
    public static Type superclass(Class<?> c, String signature) {
        if (signature == null || c.isInterface()) {
            return c.getSuperclass();
        }
        Reader reader = new Reader(signature);
        reader.formals();
        return resolve(reader.fieldType(), c);
    }

    /** The interfaces of a class signature; the erased ones without a signature. */
    public static Type[] interfaces(Class<?> c, String signature) {
        if (signature == null) {
            return c.getInterfaces();
        }
        Reader reader = new Reader(signature);
        reader.formals();
        reader.fieldType();
        ArrayList<Type> list = new ArrayList<Type>();
        while (!reader.atEnd()) {
            list.add(resolve(reader.fieldType(), c));
        }
        return list.toArray(NO_TYPES);
    }

    /** A field's type from its signature, or erased when there is none. */
    public static Type fieldType(Class<?> declaringClass, Class<?> erased, String signature) {
        if (signature == null) {
            return erased;
        }
        Reader reader = new Reader(signature);
        Node node = reader.typeSignature();
        reader.expectEnd();
        return resolve(node, declaringClass);
    }

    /** The parameter types of a method or constructor signature, or erased when there is none. */
    public static Type[] parameterTypes(GenericDeclaration member, Class<?>[] erased, String signature) {
        if (signature == null) {
            return erased;
        }
        return resolveAll(new MethodNodes(signature).parameters, member);
    }

    /** The return type of a method signature, or erased when there is none. */
    public static Type returnType(Method method, Class<?> erased, String signature) {
        if (signature == null) {
            return erased;
        }
        return resolve(new MethodNodes(signature).result, method);
    }

    /** The exception types of a method or constructor signature; erased when it names none. */
    public static Type[] exceptionTypes(GenericDeclaration member, Class<?>[] erased, String signature) {
        if (signature == null) {
            return erased;
        }
        Node[] thrown = new MethodNodes(signature).exceptions;
        return thrown.length == 0 ? erased : resolveAll(thrown, member);
    }

    /** A type as source code names it: classes by binary name, arrays with "[]". */
    public static String typeName(Type type) {
        if (type instanceof Class) {
            Class<?> c = (Class<?>) type;
            if (c.isArray()) {
                return typeName(c.getComponentType()) + "[]";
            }
            return c.getName();
        }
        return String.valueOf(type);
    }

    /** "<T extends A & B,U>" for declared type variables, "" for none. */
    public static String typeParameterText(TypeVariable<?>[] variables) {
        if (variables.length == 0) {
            return "";
        }
        StringBuilder text = new StringBuilder("<");
        for (int i = 0; i < variables.length; i++) {
            if (i > 0) {
                text.append(',');
            }
            text.append(variables[i].getName());
            Type[] bounds = variables[i].getBounds();
            if (bounds.length > 1 || bounds[0] != Object.class) {
                text.append(" extends ");
                for (int b = 0; b < bounds.length; b++) {
                    if (b > 0) {
                        text.append(" & ");
                    }
                    text.append(typeName(bounds[b]));
                }
            }
        }
        return text.append('>').toString();
    }

    /** "(A,B...) throws X,Y" for a method or constructor; a last varargs array shows as "...". */
    public static String parameterText(Type[] parameters, Type[] exceptions, boolean varArgs) {
        StringBuilder text = new StringBuilder("(");
        for (int i = 0; i < parameters.length; i++) {
            if (i > 0) {
                text.append(',');
            }
            String name = typeName(parameters[i]);
            if (varArgs && i == parameters.length - 1 && name.endsWith("[]")) {
                name = name.substring(0, name.length() - 2) + "...";
            }
            text.append(name);
        }
        text.append(')');
        for (int i = 0; i < exceptions.length; i++) {
            text.append(i == 0 ? " throws " : ",").append(typeName(exceptions[i]));
        }
        return text.toString();
    }

    // ---------------------------------------------------------------------------------
    // Resolution

    static Type[] resolveAll(Node[] nodes, GenericDeclaration scope) {
        Type[] types = new Type[nodes.length];
        for (int i = 0; i < nodes.length; i++) {
            types[i] = resolve(nodes[i], scope);
        }
        return types;
    }

    static Type resolve(Node node, GenericDeclaration scope) {
        switch (node.kind) {
        case Node.BASE:
            return primitive(node.name.charAt(0));
        case Node.VARIABLE:
            return findVariable(node.name, scope);
        case Node.ARRAY: {
            Type component = resolve(node.component, scope);
            if (component instanceof Class) {
                return java.lang.reflect.Array.newInstance((Class<?>) component, 0).getClass();
            }
            return new GenericArrayTypeImpl(component);
        }
        case Node.WILDCARD:
            return new WildcardTypeImpl(node, scope);
        default:
            return resolveClass(node, scope);
        }
    }

    private static Type resolveClass(Node node, GenericDeclaration scope) {
        Class<?> raw = loadClass(node.name, scope);
        Type owner = node.component != null ? resolve(node.component, scope) : null;
        if (node.arguments == null && !(owner instanceof ParameterizedType)) {
            return raw;
        }
        Type[] arguments = node.arguments == null ? NO_TYPES : resolveAll(node.arguments, scope);
        if (raw.getTypeParameters().length != arguments.length) {
            throw new MalformedParameterizedTypeException();
        }
        if (owner == null) {
            owner = declaringClass(raw);
        }
        return new ParameterizedTypeImpl(raw, owner, arguments);
    }

    /** The class a member class is declared in; found by name for the library's own (see Class). */
    private static Class<?> declaringClass(Class<?> c) {
        Class<?> declaring = c.getDeclaringClass();
        if (declaring != null || !c.isMemberClass()) {
            return declaring;
        }
        String name = c.getName();
        try {
            return Class.forName(name.substring(0, name.lastIndexOf('$')), false, c.getClassLoader());
        } catch (ClassNotFoundException e) {
            return null;
        }
    }

    private static Class<?> loadClass(String name, GenericDeclaration scope) {
        String binary = name.replace('/', '.');
        try {
            return Class.forName(binary, false, classOf(scope).getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(binary, e);
        } catch (LinkageError e) {
            throw new TypeNotPresentException(binary, e);
        }
    }

    /** The variable of that name in the scope or the declarations around it. */
    private static Type findVariable(String name, GenericDeclaration scope) {
        for (GenericDeclaration d = scope; d != null; d = enclosing(d)) {
            TypeVariable<?>[] variables = d.getTypeParameters();
            for (int i = 0; i < variables.length; i++) {
                if (variables[i].getName().equals(name)) {
                    return variables[i];
                }
            }
        }
        // Not declared anywhere around: a variable of the scope itself with no bounds.
        return new TypeVariableImpl<GenericDeclaration>(scope, name, new Node[0]);
    }

    private static GenericDeclaration enclosing(GenericDeclaration d) {
        if (d instanceof Method) {
            return ((Method) d).getDeclaringClass();
        }
        if (d instanceof Constructor) {
            return ((Constructor<?>) d).getDeclaringClass();
        }
        Class<?> c = (Class<?>) d;
        Method method = c.getEnclosingMethod();
        if (method != null) {
            return method;
        }
        Constructor<?> constructor = c.getEnclosingConstructor();
        if (constructor != null) {
            return constructor;
        }
        return c.getEnclosingClass();
    }

    static Class<?> classOf(GenericDeclaration d) {
        if (d instanceof Method) {
            return ((Method) d).getDeclaringClass();
        }
        if (d instanceof Constructor) {
            return ((Constructor<?>) d).getDeclaringClass();
        }
        return (Class<?>) d;
    }

    private static Class<?> primitive(char code) {
        switch (code) {
        case 'B':
            return byte.class;
        case 'C':
            return char.class;
        case 'D':
            return double.class;
        case 'F':
            return float.class;
        case 'I':
            return int.class;
        case 'J':
            return long.class;
        case 'S':
            return short.class;
        case 'Z':
            return boolean.class;
        default:
            return void.class;
        }
    }

    // ---------------------------------------------------------------------------------
    // Parsing

    /** One parsed type. */
    static final class Node {
        static final int BASE = 0;
        static final int CLASS = 1;
        static final int ARRAY = 2;
        static final int VARIABLE = 3;
        static final int WILDCARD = 4;

        final int kind;
        /** BASE: the descriptor char; CLASS: the slashed binary name; VARIABLE: its name. */
        final String name;
        /** CLASS: the type arguments of this part, null when it has none. */
        final Node[] arguments;
        /** ARRAY: the component; CLASS: the outer part of a nested name, or null. */
        final Node component;
        /** WILDCARD: '*', '+' (extends) or '-' (super); the bound is `component`. */
        final char indicator;

        Node(int kind, String name, Node[] arguments, Node component, char indicator) {
            this.kind = kind;
            this.name = name;
            this.arguments = arguments;
            this.component = component;
            this.indicator = indicator;
        }
    }

    /** A declared type variable before resolution. */
    static final class Formal {
        final String name;
        final Node[] bounds;

        Formal(String name, Node[] bounds) {
            this.name = name;
            this.bounds = bounds;
        }
    }

    /** The parts of a method signature. */
    static final class MethodNodes {
        final Node[] parameters;
        final Node result;
        final Node[] exceptions;

        MethodNodes(String signature) {
            Reader reader = new Reader(signature);
            reader.formals();
            reader.expect('(');
            ArrayList<Node> list = new ArrayList<Node>();
            while (reader.peek() != ')') {
                list.add(reader.typeSignature());
            }
            reader.expect(')');
            parameters = list.toArray(new Node[list.size()]);
            if (reader.peek() == 'V') {
                reader.expect('V');
                result = new Node(Node.BASE, "V", null, null, ' ');
            } else {
                result = reader.typeSignature();
            }
            list.clear();
            while (!reader.atEnd()) {
                reader.expect('^');
                Node thrown = reader.fieldType();
                if (thrown.kind == Node.ARRAY) {
                    throw reader.error();
                }
                list.add(thrown);
            }
            exceptions = list.toArray(new Node[list.size()]);
        }
    }

    /** A reader of the signature grammar; every malformation is a GenericSignatureFormatError. */
    static final class Reader {
        private final String text;
        private int at;

        Reader(String text) {
            this.text = text;
        }

        boolean atEnd() {
            return at >= text.length();
        }

        char peek() {
            if (at >= text.length()) {
                throw error();
            }
            return text.charAt(at);
        }

        void expect(char c) {
            if (peek() != c) {
                throw error();
            }
            at++;
        }

        void expectEnd() {
            if (!atEnd()) {
                throw error();
            }
        }

        GenericSignatureFormatError error() {
            return new GenericSignatureFormatError("Signature Parse error: " + text + " at " + at);
        }

        /** Optional "<T:bound:bound...>"; an empty array when absent. */
        Formal[] formals() {
            if (atEnd() || peek() != '<') {
                return new Formal[0];
            }
            at++;
            ArrayList<Formal> formals = new ArrayList<Formal>();
            do {
                String name = identifier(":");
                expect(':');
                ArrayList<Node> bounds = new ArrayList<Node>();
                char next = peek();
                if (next == 'L' || next == 'T' || next == '[') {
                    bounds.add(fieldType());
                }
                while (peek() == ':') {
                    at++;
                    bounds.add(fieldType());
                }
                formals.add(new Formal(name, bounds.toArray(new Node[bounds.size()])));
            } while (peek() != '>');
            at++;
            return formals.toArray(new Formal[formals.size()]);
        }

        /** A field type or a primitive. */
        Node typeSignature() {
            char c = peek();
            if ("BCDFIJSZ".indexOf(c) >= 0) {
                at++;
                return new Node(Node.BASE, String.valueOf(c), null, null, ' ');
            }
            return fieldType();
        }

        /** A class type, an array type or a type variable. */
        Node fieldType() {
            char c = peek();
            if (c == 'L') {
                return classType();
            }
            if (c == '[') {
                at++;
                return new Node(Node.ARRAY, null, null, typeSignature(), ' ');
            }
            if (c == 'T') {
                at++;
                String name = identifier(";");
                expect(';');
                return new Node(Node.VARIABLE, name, null, null, ' ');
            }
            throw error();
        }

        private Node classType() {
            expect('L');
            String name = identifier("<.;");
            Node part = new Node(Node.CLASS, name, typeArguments(), null, ' ');
            while (peek() == '.') {
                at++;
                String inner = identifier("<.;");
                name = name + "$" + inner;
                part = new Node(Node.CLASS, name, typeArguments(), part, ' ');
            }
            expect(';');
            return part;
        }

        private Node[] typeArguments() {
            if (peek() != '<') {
                return null;
            }
            at++;
            ArrayList<Node> arguments = new ArrayList<Node>();
            do {
                char c = peek();
                if (c == '*') {
                    at++;
                    arguments.add(new Node(Node.WILDCARD, null, null, null, '*'));
                } else if (c == '+' || c == '-') {
                    at++;
                    arguments.add(new Node(Node.WILDCARD, null, null, fieldType(), c));
                } else {
                    arguments.add(fieldType());
                }
            } while (peek() != '>');
            at++;
            return arguments.toArray(new Node[arguments.size()]);
        }

        /** A non-empty name ending before one of the stop chars; never holds '/' at its ends. */
        private String identifier(String stops) {
            int start = at;
            while (at < text.length() && stops.indexOf(text.charAt(at)) < 0) {
                char c = text.charAt(at);
                if (c == '<' || c == '>' || c == ';' || c == ':' || c == '.' || c == '[') {
                    throw error();
                }
                at++;
            }
            if (at == start || at >= text.length()) {
                throw error();
            }
            return text.substring(start, at);
        }
    }
}
