import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.Serializable;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

// Generic types read from Signature attributes: classes, fields, methods, constructors, type
// variables with their bounds and declarations, wildcards, generic arrays, nested owners, local
// and anonymous classes, equality, toGenericString, and the three failures.
public class ReflectGenerics {
    static class Box<T extends Comparable<? super T>> implements Comparable<Box<T>>, Serializable {
        T value;
        List<? extends Number>[] lists;
        Map<String, List<T>> map;
        T[] values;
        int plain;
        String[] strings;
        Outer<String>.Inner<Integer> inner;
        Map.Entry<String, int[]> entry;

        public <E extends Exception & Serializable> Box(T value, List<E> problems) throws E {
        }

        Box() {
        }

        public int compareTo(Box<T> other) {
            return 0;
        }

        public static <K, V extends K> Map<K, V[]> make(Class<K> key, V... values) throws IOException {
            return null;
        }

        protected <X> X pick(List<? super X> in, X[][] grid, long count) throws RuntimeException {
            return null;
        }

        void raw(List list, Map<?, ?> any) {
        }
    }

    static class Outer<O> {
        class Inner<I> {
            Map<O, I> both;
        }
    }

    static class StringBox extends Box<String> {
    }

    interface Shape<S extends Shape<S>> {
    }

    static abstract class Square implements Shape<Square>, Iterable<Box<Integer>> {
    }

    static <Q extends Number> Class<?> localIn() {
        class Local implements Comparable<Q> {
            public int compareTo(Q other) {
                return 0;
            }
        }
        return Local.class;
    }

    static class Missing {
    }

    static class HoldsMissing {
        List<Missing> missing;
    }

    static class HoldsList {
        List<String> wrongCount;
        List<Integer> malformed;
    }

    public static void main(String[] args) throws Exception {
        classes();
        fields();
        methods();
        variables();
        equality();
        failures();
    }

    static void classes() {
        Class<?>[] table = {Box.class, StringBox.class, Square.class, Shape.class, Outer.Inner.class, localIn(),
            new ArrayList<Map<String, Integer>>() {}.getClass(), int[].class, Thread.class, Object.class,
            int.class, Runnable.class};
        for (Class<?> c : table) {
            System.out.println(c.getName());
            System.out.println("  superclass " + c.getGenericSuperclass());
            System.out.println("  interfaces " + text(c.getGenericInterfaces()));
            System.out.println("  parameters " + declared(c.getTypeParameters()));
        }
    }

    static void fields() throws Exception {
        for (String name : new String[] {"value", "lists", "map", "values", "plain", "strings", "inner", "entry"}) {
            Field f = Box.class.getDeclaredField(name);
            Type t = f.getGenericType();
            System.out.println(name + ": " + kind(t) + " " + t);
            System.out.println("  " + f.toGenericString());
            describe(t, "  ");
        }
        Field both = Outer.Inner.class.getDeclaredField("both");
        System.out.println("both: " + both.getGenericType());
        for (Type a : ((ParameterizedType) both.getGenericType()).getActualTypeArguments()) {
            TypeVariable<?> v = (TypeVariable<?>) a;
            System.out.println("  " + v + " declared by " + v.getGenericDeclaration());
        }
    }

    static void methods() throws Exception {
        for (Method m : sorted(Box.class.getDeclaredMethods())) {
            if (m.isSynthetic()) {
                continue;
            }
            System.out.println(m.getName() + ": " + m.toGenericString());
            System.out.println("  plain " + m);
            System.out.println("  returns " + m.getGenericReturnType());
            System.out.println("  parameters " + text(m.getGenericParameterTypes()));
            System.out.println("  throws " + text(m.getGenericExceptionTypes()));
            System.out.println("  variables " + declared(m.getTypeParameters()));
        }
        Constructor<?>[] constructors = Box.class.getDeclaredConstructors();
        if (constructors[0].getParameterTypes().length > 0) {
            constructors = new Constructor<?>[] {constructors[1], constructors[0]};
        }
        for (Constructor<?> k : constructors) {
            System.out.println("constructor: " + k.toGenericString());
            System.out.println("  parameters " + text(k.getGenericParameterTypes()));
            System.out.println("  throws " + text(k.getGenericExceptionTypes()));
            System.out.println("  variables " + declared(k.getTypeParameters()));
        }
    }

    static void variables() throws Exception {
        TypeVariable<?> t = Box.class.getTypeParameters()[0];
        ParameterizedType bound = (ParameterizedType) t.getBounds()[0];
        WildcardType w = (WildcardType) bound.getActualTypeArguments()[0];
        System.out.println("T bound " + bound + " lower " + text(w.getLowerBounds()) + " upper "
                + text(w.getUpperBounds()));
        System.out.println("lower bound is T itself: " + w.getLowerBounds()[0].equals(t));
        System.out.println("declaration " + t.getGenericDeclaration());
        Method pick = Box.class.getDeclaredMethod("pick", List.class, Object[][].class, long.class);
        GenericArrayType grid = (GenericArrayType) pick.getGenericParameterTypes()[1];
        GenericArrayType row = (GenericArrayType) grid.getGenericComponentType();
        TypeVariable<?> x = (TypeVariable<?>) row.getGenericComponentType();
        System.out.println("grid " + grid + " row " + row + " of " + x + " declared by "
                + ((Method) x.getGenericDeclaration()).getName());
        Class<?> local = localIn();
        Type q = ((ParameterizedType) local.getGenericInterfaces()[0]).getActualTypeArguments()[0];
        GenericDeclaration qd = ((TypeVariable<?>) q).getGenericDeclaration();
        System.out.println("local " + q + " bounds " + text(((TypeVariable<?>) q).getBounds()) + " declared by "
                + ((Method) qd).getName());
    }

    static void equality() throws Exception {
        Type a = Box.class.getDeclaredField("map").getGenericType();
        Type b = Box.class.getDeclaredField("map").getGenericType();
        Type c = Box.class.getDeclaredField("lists").getGenericType();
        Type d = Box.class.getDeclaredField("lists").getGenericType();
        Type t1 = Box.class.getTypeParameters()[0];
        Type t2 = Box.class.getDeclaredField("value").getGenericType();
        System.out.println("parameterized " + a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " " + a.equals(c));
        System.out.println("generic array " + c.equals(d) + " " + (c.hashCode() == d.hashCode()));
        System.out.println("variable " + t1.equals(t2) + " " + (t1.hashCode() == t2.hashCode()));
        System.out.println("variable of another declaration " + t1.equals(Outer.class.getTypeParameters()[0]));
    }

    static void failures() throws Exception {
        ClassLoader hiding = new HidingLoader(null, null);
        Class<?> holder = hiding.loadClass("ReflectGenerics$HoldsMissing");
        try {
            System.out.println(holder.getDeclaredField("missing").getGenericType());
        } catch (TypeNotPresentException e) {
            System.out.println("missing: " + e.getClass().getName() + " " + e.typeName());
        }
        ClassLoader wrongCount = new HidingLoader("Ljava/util/List<Ljava/lang/String;>;",
                "Ljava/util/Date<Ljava/lang/String;>;");
        Class<?> list = wrongCount.loadClass("ReflectGenerics$HoldsList");
        try {
            System.out.println(list.getDeclaredField("wrongCount").getGenericType());
        } catch (java.lang.reflect.MalformedParameterizedTypeException e) {
            System.out.println("wrongCount: " + e.getClass().getName());
        }
        ClassLoader malformed = new HidingLoader("Ljava/util/List<Ljava/lang/Integer;>;",
                "Ljava/util/List<Ljava/lang/Integer;>>");
        list = malformed.loadClass("ReflectGenerics$HoldsList");
        try {
            System.out.println(list.getDeclaredField("malformed").getGenericType());
        } catch (java.lang.reflect.GenericSignatureFormatError e) {
            System.out.println("malformed: " + e.getClass().getName());
        }
        System.out.println("erased field type kept: " + list.getDeclaredField("malformed").getType());
    }

    /**
     * Defines the holder classes itself, with one text of their class files replaced by another
     * of the same length, and refuses ReflectGenerics$Missing; everything else comes from the
     * class path.
     */
    static class HidingLoader extends ClassLoader {
        private final String from;
        private final String to;

        HidingLoader(String from, String to) {
            super(HidingLoader.class.getClassLoader());
            this.from = from;
            this.to = to;
        }

        protected synchronized Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (name.equals("ReflectGenerics$Missing")) {
                throw new ClassNotFoundException(name);
            }
            if (!name.startsWith("ReflectGenerics$Holds")) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            if (c != null) {
                return c;
            }
            try {
                byte[] bytes = read(ReflectGenerics.class.getResourceAsStream(name + ".class"));
                if (from != null) {
                    replace(bytes, from, to);
                }
                return defineClass(name, bytes, 0, bytes.length);
            } catch (IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }
    }

    static byte[] read(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] chunk = new byte[4096];
        for (int n; (n = in.read(chunk)) > 0;) {
            out.write(chunk, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static void replace(byte[] bytes, String from, String to) {
        byte[] a = from.getBytes();
        byte[] b = to.getBytes();
        search: for (int i = 0; i + a.length <= bytes.length; i++) {
            for (int j = 0; j < a.length; j++) {
                if (bytes[i + j] != a[j]) {
                    continue search;
                }
            }
            System.arraycopy(b, 0, bytes, i, b.length);
            return;
        }
        throw new IllegalStateException("not found: " + from);
    }

    static String kind(Type t) {
        if (t instanceof Class) {
            return "Class";
        }
        if (t instanceof ParameterizedType) {
            return "ParameterizedType";
        }
        if (t instanceof GenericArrayType) {
            return "GenericArrayType";
        }
        if (t instanceof TypeVariable) {
            return "TypeVariable";
        }
        return "WildcardType";
    }

    static void describe(Type t, String indent) {
        if (t instanceof ParameterizedType) {
            ParameterizedType p = (ParameterizedType) t;
            System.out.println(indent + "raw " + p.getRawType() + " owner " + p.getOwnerType());
            for (Type a : p.getActualTypeArguments()) {
                System.out.println(indent + "  argument " + kind(a) + " " + a);
                describe(a, indent + "    ");
            }
        } else if (t instanceof GenericArrayType) {
            Type component = ((GenericArrayType) t).getGenericComponentType();
            System.out.println(indent + "component " + kind(component) + " " + component);
            describe(component, indent + "  ");
        } else if (t instanceof WildcardType) {
            WildcardType w = (WildcardType) t;
            System.out.println(indent + "upper " + text(w.getUpperBounds()) + " lower " + text(w.getLowerBounds()));
        } else if (t instanceof TypeVariable) {
            System.out.println(indent + "bounds " + text(((TypeVariable<?>) t).getBounds()));
        }
    }

    static String text(Type[] types) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < types.length; i++) {
            b.append(i > 0 ? ", " : "").append(types[i]);
        }
        return b.append(']').toString();
    }

    static String declared(TypeVariable<?>[] variables) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < variables.length; i++) {
            b.append(i > 0 ? ", " : "").append(variables[i].getName()).append(" extends ")
                    .append(text(variables[i].getBounds()));
        }
        return b.append(']').toString();
    }

    static Method[] sorted(Method[] methods) {
        java.util.Arrays.sort(methods, new java.util.Comparator<Method>() {
            public int compare(Method a, Method b) {
                return a.getName().compareTo(b.getName());
            }
        });
        return methods;
    }
}
