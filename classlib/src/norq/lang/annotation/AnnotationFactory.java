/*
 * Annotation instances: a proxy of the annotation type whose handler answers each element
 * from the members the VM made, or from the element's default.
 */
package norq.lang.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.IncompleteAnnotationException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

public final class AnnotationFactory implements InvocationHandler {
    private final Class<? extends Annotation> type;
    private final AnnotationMember[] elements;

    private AnnotationFactory(Class<? extends Annotation> type, AnnotationMember[] elements) {
        this.type = type;
        this.elements = elements;
    }

    /** Called by the VM with the members of one annotation; its descriptor is fixed. */
    public static Annotation createAnnotation(Class<? extends Annotation> type, AnnotationMember[] members) {
        Method[] declared = type.getDeclaredMethods();
        AnnotationMember[] elements = new AnnotationMember[declared.length];
        for (int i = 0; i < declared.length; i++) {
            Method m = declared[i];
            AnnotationMember found = null;
            for (int k = 0; k < members.length && found == null; k++) {
                if (members[k] != null && members[k].name.equals(m.getName())) {
                    found = members[k];
                }
            }
            elements[i] = found != null ? found : new AnnotationMember(m.getName(), m.getDefaultValue(), type, m);
        }
        return (Annotation) Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type},
                new AnnotationFactory(type, elements));
    }

    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        String name = method.getName();
        int count = args == null ? 0 : args.length;
        if (count == 1 && name.equals("equals")) {
            return Boolean.valueOf(equalTo(args[0]));
        }
        if (count == 0 && name.equals("hashCode")) {
            return Integer.valueOf(hash());
        }
        if (count == 0 && name.equals("toString")) {
            return text();
        }
        if (count == 0 && name.equals("annotationType")) {
            return type;
        }
        for (int i = 0; i < elements.length; i++) {
            if (elements[i].name.equals(name)) {
                return copy(elements[i].value);
            }
        }
        throw new IncompleteAnnotationException(type, name);
    }

    private static Object copy(Object value) {
        if (value instanceof Object[]) {
            return ((Object[]) value).clone();
        }
        if (value instanceof int[]) {
            return ((int[]) value).clone();
        }
        if (value instanceof long[]) {
            return ((long[]) value).clone();
        }
        if (value instanceof byte[]) {
            return ((byte[]) value).clone();
        }
        if (value instanceof char[]) {
            return ((char[]) value).clone();
        }
        if (value instanceof short[]) {
            return ((short[]) value).clone();
        }
        if (value instanceof boolean[]) {
            return ((boolean[]) value).clone();
        }
        if (value instanceof float[]) {
            return ((float[]) value).clone();
        }
        if (value instanceof double[]) {
            return ((double[]) value).clone();
        }
        return value;
    }

    private boolean equalTo(Object other) {
        if (!type.isInstance(other)) {
            return false;
        }
        for (int i = 0; i < elements.length; i++) {
            try {
                Object theirs = elements[i].method.invoke(other);
                if (!valueEquals(elements[i].value, theirs)) {
                    return false;
                }
            } catch (Exception e) {
                return false;
            }
        }
        return true;
    }

    private static boolean valueEquals(Object a, Object b) {
        if (a == null || b == null) {
            return a == b;
        }
        if (a.getClass().isArray() && b.getClass().isArray()) {
            int n = java.lang.reflect.Array.getLength(a);
            if (n != java.lang.reflect.Array.getLength(b)) {
                return false;
            }
            for (int i = 0; i < n; i++) {
                if (!valueEquals(java.lang.reflect.Array.get(a, i), java.lang.reflect.Array.get(b, i))) {
                    return false;
                }
            }
            return true;
        }
        return a.equals(b);
    }

    private int hash() {
        int h = 0;
        for (int i = 0; i < elements.length; i++) {
            Object v = elements[i].value;
            int valueHash = 0;
            if (v != null && v.getClass().isArray()) {
                int n = java.lang.reflect.Array.getLength(v);
                valueHash = 1;
                for (int k = 0; k < n; k++) {
                    Object e = java.lang.reflect.Array.get(v, k);
                    valueHash = 31 * valueHash + (e == null ? 0 : e.hashCode());
                }
            } else if (v != null) {
                valueHash = v.hashCode();
            }
            h += (127 * elements[i].name.hashCode()) ^ valueHash;
        }
        return h;
    }

    private String text() {
        StringBuilder s = new StringBuilder("@").append(type.getName()).append('(');
        for (int i = 0; i < elements.length; i++) {
            if (i > 0) {
                s.append(", ");
            }
            s.append(elements[i].name).append('=');
            Object v = elements[i].value;
            if (v != null && v.getClass().isArray()) {
                s.append('[');
                int n = java.lang.reflect.Array.getLength(v);
                for (int k = 0; k < n; k++) {
                    if (k > 0) {
                        s.append(", ");
                    }
                    s.append(java.lang.reflect.Array.get(v, k));
                }
                s.append(']');
            } else {
                s.append(v);
            }
        }
        return s.append(')').toString();
    }
}
