/*
 * A field of a class. The VM makes Field objects (without a constructor) and fills their
 * fields; the accessors are natives so that the access check sees the caller's frame.
 */
package java.lang.reflect;

import java.lang.annotation.Annotation;
import norq.lang.reflect.GenericSignature;

public final class Field extends AccessibleObject implements Member {
    private Class<?> declaringClass;
    private int modifiers;
    private Class<?> type;
    private String name;
    private int nativeref;     // the VM's field record
    private int nativeoffset;  // the field's index in its class's field table

    private Field() {
    }

    public Class<?> getDeclaringClass() {
        return declaringClass;
    }

    public String getName() {
        return name;
    }

    public int getModifiers() {
        return modifiers & 0xDF;
    }

    public boolean isSynthetic() {
        return (modifiers & 0x1000) != 0;
    }

    public boolean isEnumConstant() {
        return (modifiers & 0x4000) != 0;
    }

    public Class<?> getType() {
        return type;
    }

    public boolean equals(Object obj) {
        return obj instanceof Field && ((Field) obj).nativeref == nativeref;
    }

    public int hashCode() {
        return declaringClass.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        String mods = Modifier.toString(getModifiers());
        return (mods.length() > 0 ? mods + " " : "") + typeName(type) + " " + typeName(declaringClass) + "."
                + name;
    }

    public Type getGenericType() {
        return GenericSignature.fieldType(declaringClass, type, getSignatureAttribute());
    }

    public String toGenericString() {
        String mods = Modifier.toString(getModifiers());
        return (mods.length() > 0 ? mods + " " : "") + GenericSignature.typeName(getGenericType()) + " "
                + typeName(declaringClass) + "." + name;
    }

    public Annotation[] getDeclaredAnnotations() {
        return copyOf(getDeclaredAnnotationsImpl());
    }

    public native Object get(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native boolean getBoolean(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native byte getByte(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native char getChar(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native short getShort(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native int getInt(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native long getLong(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native float getFloat(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native double getDouble(Object obj) throws IllegalArgumentException, IllegalAccessException;

    public native void set(Object obj, Object value) throws IllegalArgumentException, IllegalAccessException;

    public native void setBoolean(Object obj, boolean z) throws IllegalArgumentException, IllegalAccessException;

    public native void setByte(Object obj, byte b) throws IllegalArgumentException, IllegalAccessException;

    public native void setChar(Object obj, char c) throws IllegalArgumentException, IllegalAccessException;

    public native void setShort(Object obj, short s) throws IllegalArgumentException, IllegalAccessException;

    public native void setInt(Object obj, int i) throws IllegalArgumentException, IllegalAccessException;

    public native void setLong(Object obj, long l) throws IllegalArgumentException, IllegalAccessException;

    public native void setFloat(Object obj, float f) throws IllegalArgumentException, IllegalAccessException;

    public native void setDouble(Object obj, double d) throws IllegalArgumentException, IllegalAccessException;

    native String getSignatureAttribute();

    private native Annotation[] getDeclaredAnnotationsImpl();
}
