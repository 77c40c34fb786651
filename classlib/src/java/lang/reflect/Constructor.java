/*
 * A constructor of a class. The VM makes Constructor objects (without a constructor) and fills
 * their fields; newInstance is a native so that the access check sees the caller's frame.
 */
package java.lang.reflect;

import java.lang.annotation.Annotation;
import norq.lang.reflect.GenericSignature;

public final class Constructor<T> extends AccessibleObject implements GenericDeclaration, Member {
    private Class<T> declaringClass;
    private int modifiers;
    private Class<?>[] parameterTypes;
    private Class<?>[] exceptionTypes;
    private int nativeref;     // the VM's method record
    private int nativeoffset;  // the constructor's index in its class's method table

    private Constructor() {
    }

    public Class<T> getDeclaringClass() {
        return declaringClass;
    }

    public String getName() {
        return declaringClass.getName();
    }

    public int getModifiers() {
        return modifiers & 0x7;
    }

    public boolean isSynthetic() {
        return (modifiers & 0x1000) != 0;
    }

    public boolean isVarArgs() {
        return (modifiers & 0x80) != 0;
    }

    public Class<?>[] getParameterTypes() {
        return (Class<?>[]) parameterTypes.clone();
    }

    public Class<?>[] getExceptionTypes() {
        return (Class<?>[]) exceptionTypes.clone();
    }

    public boolean equals(Object obj) {
        return obj instanceof Constructor && ((Constructor<?>) obj).nativeref == nativeref;
    }

    public int hashCode() {
        return declaringClass.getName().hashCode();
    }

    public String toString() {
        StringBuilder text = new StringBuilder();
        String mods = Modifier.toString(getModifiers());
        if (mods.length() > 0) {
            text.append(mods).append(' ');
        }
        text.append(typeName(declaringClass));
        appendTypes(text, parameterTypes, exceptionTypes);
        return text.toString();
    }

    public TypeVariable<Constructor<T>>[] getTypeParameters() {
        return (TypeVariable<Constructor<T>>[]) GenericSignature.typeParameters(this, getSignatureAttribute());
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
        text.append(typeName(declaringClass));
        text.append(GenericSignature.parameterText(getGenericParameterTypes(), getGenericExceptionTypes(), isVarArgs()));
        return text.toString();
    }

    static void appendTypes(StringBuilder text, Class<?>[] parameters, Class<?>[] exceptions) {
        text.append('(');
        for (int i = 0; i < parameters.length; i++) {
            if (i > 0) {
                text.append(',');
            }
            text.append(typeName(parameters[i]));
        }
        text.append(')');
        for (int i = 0; i < exceptions.length; i++) {
            text.append(i == 0 ? " throws " : ",").append(typeName(exceptions[i]));
        }
    }

    public Annotation[] getDeclaredAnnotations() {
        return copyOf(getDeclaredAnnotationsImpl());
    }

    public Annotation[][] getParameterAnnotations() {
        return copyOf(getParameterAnnotationsImpl(), parameterTypes.length);
    }

    public native T newInstance(Object... initargs)
            throws InstantiationException, IllegalAccessException, IllegalArgumentException,
            InvocationTargetException;

    native String getSignatureAttribute();

    private native Annotation[] getDeclaredAnnotationsImpl();

    private native Annotation[][] getParameterAnnotationsImpl();
}
