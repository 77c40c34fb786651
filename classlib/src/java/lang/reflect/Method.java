/*
 * A method of a class or interface. The VM makes Method objects (without a constructor) and
 * fills their fields; invoke is a native so that the access check sees the caller's frame.
 */
package java.lang.reflect;

import java.lang.annotation.Annotation;
import norq.lang.reflect.GenericSignature;

public final class Method extends AccessibleObject implements GenericDeclaration, Member {
    private Class<?> declaringClass;
    private int modifiers;
    private Class<?> returnType;
    private String name;
    private Class<?>[] parameterTypes;
    private Class<?>[] exceptionTypes;
    private int nativeref;     // the VM's method record
    private int nativeoffset;  // the method's index in its class's method table

    private Method() {
    }

    public Class<?> getDeclaringClass() {
        return declaringClass;
    }

    public String getName() {
        return name;
    }

    public int getModifiers() {
        return modifiers & 0xD3F;
    }

    public boolean isSynthetic() {
        return (modifiers & 0x1000) != 0;
    }

    public boolean isBridge() {
        return (modifiers & 0x40) != 0;
    }

    public boolean isVarArgs() {
        return (modifiers & 0x80) != 0;
    }

    public Class<?> getReturnType() {
        return returnType;
    }

    public Class<?>[] getParameterTypes() {
        return (Class<?>[]) parameterTypes.clone();
    }

    public Class<?>[] getExceptionTypes() {
        return (Class<?>[]) exceptionTypes.clone();
    }

    public boolean equals(Object obj) {
        return obj instanceof Method && ((Method) obj).nativeref == nativeref;
    }

    public int hashCode() {
        return declaringClass.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        StringBuilder text = new StringBuilder();
        String mods = Modifier.toString(getModifiers());
        if (mods.length() > 0) {
            text.append(mods).append(' ');
        }
        text.append(typeName(returnType)).append(' ').append(typeName(declaringClass)).append('.').append(name);
        Constructor.appendTypes(text, parameterTypes, exceptionTypes);
        return text.toString();
    }

    public TypeVariable<Method>[] getTypeParameters() {
        return (TypeVariable<Method>[]) GenericSignature.typeParameters(this, getSignatureAttribute());
    }

    public Type getGenericReturnType() {
        return GenericSignature.returnType(this, returnType, getSignatureAttribute());
    }

    public Type[] getGenericParameterTypes() {
        return GenericSignature.parameterTypes(this, getParameterTypes(), getSignatureAttribute());
    }

    public Type[] getGenericExceptionTypes() {
        return GenericSignature.exceptionTypes(this, getExceptionTypes(), getSignatureAttribute());
    }

    public String toGenericString() {
        StringBuilder text = new StringBuilder();
        String mods = Modifier.toString(getModifiers());
        if (mods.length() > 0) {
            text.append(mods).append(' ');
        }
        String variables = GenericSignature.typeParameterText(getTypeParameters());
        if (variables.length() > 0) {
            text.append(variables).append(' ');
        }
        text.append(GenericSignature.typeName(getGenericReturnType())).append(' ');
        text.append(typeName(declaringClass)).append('.').append(name);
        text.append(GenericSignature.parameterText(getGenericParameterTypes(), getGenericExceptionTypes(), isVarArgs()));
        return text.toString();
    }

    public Object getDefaultValue() {
        return getDefaultValueImpl();
    }

    public Annotation[] getDeclaredAnnotations() {
        return copyOf(getDeclaredAnnotationsImpl());
    }

    public Annotation[][] getParameterAnnotations() {
        return copyOf(getParameterAnnotationsImpl(), parameterTypes.length);
    }

    public native Object invoke(Object obj, Object... args)
            throws IllegalAccessException, IllegalArgumentException, InvocationTargetException;

    native String getSignatureAttribute();

    private native Object getDefaultValueImpl();

    private native Annotation[] getDeclaredAnnotationsImpl();

    private native Annotation[][] getParameterAnnotationsImpl();
}
