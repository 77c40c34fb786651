/*
 * Annotation instances: a proxy of the annotation type whose handler answers each element
 * from the members the VM made, or from the element's default. The handler is serializable, so an
 * annotation can be written and read back.
 */
package norq.lang.annotation;

import java.io.Serializable;
import java.lang.annotation.Annotation;
import java.lang.annotation.IncompleteAnnotationException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Arrays;

public final class AnnotationFactory implements InvocationHandler, Serializable {
    private static final long serialVersionUID = 1L;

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
            return Boolean.valueOf(equalTo(proxy, args[0]));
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

    private boolean equalTo(Object proxy, Object other) {
        if (other == proxy) {
            return true;
        }
        if (!type.isInstance(other)) {
            return false;
        }
        AnnotationFactory theirHandler = null;
        if (Proxy.isProxyClass(other.getClass())) {
            InvocationHandler h = Proxy.getInvocationHandler(other);
            if (h instanceof AnnotationFactory && ((AnnotationFactory) h).type == type) {
                theirHandler = (AnnotationFactory) h;
            }
        }
        for (int i = 0; i < elements.length; i++) {
            Object theirs;
            if (theirHandler != null) {
                theirs = theirHandler.valueOf(elements[i].name);
            } else {
                try {
                    Method m = elements[i].method();
                    m.setAccessible(true);
                    theirs = m.invoke(other);
                } catch (Exception e) {
                    return false;
                }
            }
            if (!valueEquals(elements[i].value, theirs)) {
                return false;
            }
        }
        return true;
    }

    private Object valueOf(String name) {
        for (int i = 0; i < elements.length; i++) {
            if (elements[i].name.equals(name)) {
                return elements[i].value;
            }
        }
        return null;
    }

    /** Members compare as their kind says: arrays element by element, wrappers by their equals. */
    private static boolean valueEquals(Object a, Object b) {
        if (a == null || b == null) {
            return a == b;
        }
        if (a instanceof Object[] && b instanceof Object[]) {
            return Arrays.equals((Object[]) a, (Object[]) b);
        }
        if (a instanceof int[] && b instanceof int[]) {
            return Arrays.equals((int[]) a, (int[]) b);
        }
        if (a instanceof long[] && b instanceof long[]) {
            return Arrays.equals((long[]) a, (long[]) b);
        }
        if (a instanceof byte[] && b instanceof byte[]) {
            return Arrays.equals((byte[]) a, (byte[]) b);
        }
        if (a instanceof char[] && b instanceof char[]) {
            return Arrays.equals((char[]) a, (char[]) b);
        }
        if (a instanceof short[] && b instanceof short[]) {
            return Arrays.equals((short[]) a, (short[]) b);
        }
        if (a instanceof boolean[] && b instanceof boolean[]) {
            return Arrays.equals((boolean[]) a, (boolean[]) b);
        }
        if (a instanceof float[] && b instanceof float[]) {
            return Arrays.equals((float[]) a, (float[]) b);
        }
        if (a instanceof double[] && b instanceof double[]) {
            return Arrays.equals((double[]) a, (double[]) b);
        }
        return a.equals(b);
    }

    private static int valueHash(Object v) {
        if (v instanceof Object[]) {
            return Arrays.hashCode((Object[]) v);
        }
        if (v instanceof int[]) {
            return Arrays.hashCode((int[]) v);
        }
        if (v instanceof long[]) {
            return Arrays.hashCode((long[]) v);
        }
        if (v instanceof byte[]) {
            return Arrays.hashCode((byte[]) v);
        }
        if (v instanceof char[]) {
            return Arrays.hashCode((char[]) v);
        }
        if (v instanceof short[]) {
            return Arrays.hashCode((short[]) v);
        }
        if (v instanceof boolean[]) {
            return Arrays.hashCode((boolean[]) v);
        }
        if (v instanceof float[]) {
            return Arrays.hashCode((float[]) v);
        }
        if (v instanceof double[]) {
            return Arrays.hashCode((double[]) v);
        }
        return v == null ? 0 : v.hashCode();
    }

    private int hash() {
        int h = 0;
        for (int i = 0; i < elements.length; i++) {
            h += (127 * elements[i].name.hashCode()) ^ valueHash(elements[i].value);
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
