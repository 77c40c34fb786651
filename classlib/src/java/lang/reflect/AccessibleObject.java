/*
 * The common base of Field, Method and Constructor: the `accessible` flag that turns the
 * VM's access checks off for one object.
 */
package java.lang.reflect;

import java.lang.annotation.Annotation;

public class AccessibleObject implements AnnotatedElement {
    boolean accessible;

    protected AccessibleObject() {
    }

    /** Needs ReflectPermission "suppressAccessChecks" from a security manager in force. */
    public static void setAccessible(AccessibleObject[] array, boolean flag) throws SecurityException {
        checkPermission();
        for (int i = 0; i < array.length; i++) {
            array[i].setAccessibleChecked(flag);
        }
    }

    /** Needs ReflectPermission "suppressAccessChecks"; Class's constructor never becomes accessible. */
    public void setAccessible(boolean flag) throws SecurityException {
        checkPermission();
        setAccessibleChecked(flag);
    }

    private void setAccessibleChecked(boolean flag) {
        if (flag && this instanceof Constructor && ((Constructor<?>) this).getDeclaringClass() == Class.class) {
            throw new SecurityException("Can not make a java.lang.Class constructor accessible");
        }
        accessible = flag;
    }

    private static void checkPermission() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new ReflectPermission("suppressAccessChecks"));
        }
    }

    public boolean isAccessible() {
        return accessible;
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        Annotation[] all = getDeclaredAnnotations();
        for (int i = 0; i < all.length; i++) {
            if (all[i] != null && all[i].annotationType() == annotationClass) {
                return (T) all[i];
            }
        }
        return null;
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        return new Annotation[0];
    }

    /** A copy of the annotations the VM made, an empty array for none. */
    static Annotation[] copyOf(Annotation[] annotations) {
        if (annotations == null) {
            return new Annotation[0];
        }
        Annotation[] copy = new Annotation[annotations.length];
        System.arraycopy(annotations, 0, copy, 0, annotations.length);
        return copy;
    }

    static Annotation[][] copyOf(Annotation[][] annotations, int parameters) {
        Annotation[][] copy = new Annotation[parameters][];
        for (int i = 0; i < parameters; i++) {
            copy[i] = annotations != null && i < annotations.length ? copyOf(annotations[i]) : new Annotation[0];
        }
        return copy;
    }

    static String typeName(Class<?> type) {
        if (type.isArray()) {
            return typeName(type.getComponentType()) + "[]";
        }
        return type.getName();
    }
}
