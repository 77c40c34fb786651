/*
 * What the field updaters share: finding the field, checking its kind and the caller's access,
 * and its offset.
 */
package java.util.concurrent.atomic;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

import sun.misc.Unsafe;

final class FieldAccess {
    static final Unsafe unsafe = Unsafe.getUnsafe();

    private FieldAccess() {
    }

    /** The volatile instance field of the given type (null: any reference type). */
    static Field find(Class<?> tclass, String fieldName, Class<?> type, String typeMessage, Class<?> caller) {
        Field field;
        try {
            field = tclass.getDeclaredField(fieldName);
        } catch (NoSuchFieldException e) {
            throw new RuntimeException(e);
        }
        int modifiers = field.getModifiers();
        checkAccess(caller, tclass, modifiers);
        if (type != null && field.getType() != type) {
            throw new IllegalArgumentException(typeMessage);
        }
        if (!Modifier.isVolatile(modifiers)) {
            throw new IllegalArgumentException("Must be volatile type");
        }
        if (Modifier.isStatic(modifiers)) {
            throw new IllegalArgumentException();
        }
        return field;
    }

    private static void checkAccess(Class<?> caller, Class<?> tclass, int modifiers) {
        if (caller == null || caller == tclass || Modifier.isPublic(modifiers)) {
            return;
        }
        boolean allowed;
        if (Modifier.isPrivate(modifiers)) {
            allowed = outermost(caller) == outermost(tclass);
        } else {
            allowed = packageOf(caller).equals(packageOf(tclass))
                    || (Modifier.isProtected(modifiers) && tclass.isAssignableFrom(caller));
        }
        if (!allowed) {
            throw new RuntimeException(new IllegalAccessException(
                    "Class " + caller.getName() + " can not access a member of class " + tclass.getName()
                            + " with modifiers \"" + Modifier.toString(modifiers) + "\""));
        }
    }

    private static Class<?> outermost(Class<?> c) {
        String name = c.getName();
        int dollar = name.indexOf('$');
        if (dollar < 0) {
            return c;
        }
        try {
            return Class.forName(name.substring(0, dollar), false, c.getClassLoader());
        } catch (ClassNotFoundException e) {
            return c;
        }
    }

    private static String packageOf(Class<?> c) {
        String name = c.getName();
        int dot = name.lastIndexOf('.');
        return dot < 0 ? "" : name.substring(0, dot);
    }

    static void checkTarget(Class<?> tclass, Object obj) {
        if (!tclass.isInstance(obj)) {
            throw new ClassCastException();
        }
    }
}
