/*
 * A Class object is the VM's own class record: this class may declare no instance fields.
 * Everything about a class is asked of the VM through natives.
 */
package java.lang;

import java.lang.annotation.Annotation;
import java.lang.annotation.Inherited;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Method;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import norq.lang.reflect.GenericSignature;

public final class Class<T> implements java.io.Serializable, GenericDeclaration, Type, AnnotatedElement {
    private static final long serialVersionUID = 3206093459760846163L;

    /** The protection domain shared by every class that has none of its own. */
    private static ProtectionDomain systemDomain;

    private Class() {
    }

    public static Class<?> forName(String name) throws ClassNotFoundException {
        return forNameNative(name, true, getCallingClassLoader());
    }

    public static Class<?> forName(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException {
        return forNameNative(name, initialize, loader);
    }

    static native Class<?> forNameNative(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException;

    private static native ClassLoader getCallingClassLoader();

    static native Class<?> getPrimitiveClass(String name);

    public native T newInstance() throws InstantiationException, IllegalAccessException;

    public native boolean isInstance(Object object);

    public native boolean isAssignableFrom(Class<?> other);

    public native boolean isInterface();

    public native boolean isArray();

    public native boolean isPrimitive();

    public native String getName();

    public T cast(Object object) {
        if (object != null && !isInstance(object)) {
            throw new ClassCastException("Cannot cast " + object.getClass().getName() + " to "
                    + getName());
        }
        return (T) object;
    }

    /** Class<? extends U> for a subclass of U; ClassCastException otherwise. */
    public <U> Class<? extends U> asSubclass(Class<U> c) {
        if (!c.isAssignableFrom(this)) {
            throw new ClassCastException(toString());
        }
        return (Class<? extends U>) this;
    }

    public native int getModifiers();

    /** The signers its loader gave with ClassLoader.setSigners, or null. */
    public native Object[] getSigners();

    public ClassLoader getClassLoader() {
        return nativeGetClassLoader();
    }

    private native ClassLoader nativeGetClassLoader();

    public native Class<? super T> getSuperclass();

    public native Class<?>[] getInterfaces();

    public native Class<?> getComponentType();

    public ProtectionDomain getProtectionDomain() {
        return getProtectionDomainNative();
    }

    private native ProtectionDomain getProtectionDomainNative();

    native void setProtectionDomain(ProtectionDomain domain);

    /**
     * Called by the VM when a class without a protection domain is asked for one. System classes
     * share the system domain, which holds every permission; a class its loader defined without
     * a domain gets that loader's default one.
     */
    private void createProtectionDomain() {
        ClassLoader loader = nativeGetClassLoader();
        ProtectionDomain domain = loader != null ? loader.defaultDomain() : systemDomain;
        if (domain == null) {
            java.security.Permissions all = new java.security.Permissions();
            all.add(new java.security.AllPermission());
            domain = new ProtectionDomain(null, all);
            systemDomain = domain;
        }
        try {
            setProtectionDomain(domain);
        } catch (IllegalArgumentException setMeanwhile) {
            // another thread asked at the same time and gave the class its domain first
        }
    }

    public native boolean isAnonymousClass();

    public boolean isMemberClass() {
        return getDeclaringClass() != null || ClassNames.isLibraryMember(this);
    }

    public boolean isLocalClass() {
        return getEnclosingClass() != null && getDeclaringClass() == null && !isAnonymousClass();
    }

    public boolean isAnnotation() {
        return (getModifiers() & 0x2000) != 0;
    }

    public boolean isEnum() {
        return (getModifiers() & 0x4000) != 0 && getSuperclass() == Enum.class;
    }

    public boolean isSynthetic() {
        return (getModifiers() & 0x1000) != 0;
    }

    public String getSimpleName() {
        return ClassNames.simpleName(this);
    }

    /** The name as source code writes it; null for local and anonymous classes and arrays of them. */
    public String getCanonicalName() {
        return ClassNames.canonicalName(this);
    }

    // Generic types, from the class's Signature attribute.

    public TypeVariable<Class<T>>[] getTypeParameters() {
        return (TypeVariable<Class<T>>[]) GenericSignature.typeParameters(this, getSignatureAttribute());
    }

    public Type getGenericSuperclass() {
        return isArray() ? Object.class : GenericSignature.superclass(this, getSignatureAttribute());
    }

    public Type[] getGenericInterfaces() {
        return isArray() ? getInterfaces() : GenericSignature.interfaces(this, getSignatureAttribute());
    }

    // Resources: a name relative to the class's package, or absolute with a leading '/'.

    public java.io.InputStream getResourceAsStream(String name) {
        name = ClassNames.resourceName(this, name);
        ClassLoader loader = getClassLoader();
        return loader == null ? ClassLoader.getSystemResourceAsStream(name) : loader.getResourceAsStream(name);
    }

    public java.net.URL getResource(String name) {
        name = ClassNames.resourceName(this, name);
        ClassLoader loader = getClassLoader();
        return loader == null ? ClassLoader.getSystemResource(name) : loader.getResource(name);
    }

    /** The package of the class, or null for arrays, primitives and the unnamed package. */
    public Package getPackage() {
        return Package.getPackage(this);
    }

    private native int getPrivateModifiers();

    public native Class<?> getDeclaringClass();

    public native Class<?> getEnclosingClass();

    public native Method getEnclosingMethod();

    public native Constructor<?> getEnclosingConstructor();

    native String getSignatureAttribute();

    private native Annotation[] getDeclaredAnnotationsImpl();

    private native boolean nativeInBootclasspath();

    // Member lists: the natives answer the VM's cached arrays, handed out as copies.

    public Field[] getFields() throws SecurityException {
        return (Field[]) nativeGetFields().clone();
    }

    public Method[] getMethods() throws SecurityException {
        return (Method[]) nativeGetMethods().clone();
    }

    public Constructor<?>[] getConstructors() throws SecurityException {
        return (Constructor<?>[]) nativeGetConstructors().clone();
    }

    public Field[] getDeclaredFields() throws SecurityException {
        return (Field[]) nativeGetDeclaredFields().clone();
    }

    public Method[] getDeclaredMethods() throws SecurityException {
        return (Method[]) nativeGetDeclaredMethods().clone();
    }

    public Constructor<?>[] getDeclaredConstructors() throws SecurityException {
        return (Constructor<?>[]) nativeGetDeclaredConstructors().clone();
    }

    public Field getField(String name) throws NoSuchFieldException, SecurityException {
        return nativeGetField(name);
    }

    public Method getMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException, SecurityException {
        return nativeGetMethod(name, copyOf(parameterTypes));
    }

    public Constructor<T> getConstructor(Class<?>... parameterTypes) throws NoSuchMethodException, SecurityException {
        return nativeGetConstructor(copyOf(parameterTypes));
    }

    public Field getDeclaredField(String name) throws NoSuchFieldException, SecurityException {
        return nativeGetDeclaredField(name);
    }

    public Method getDeclaredMethod(String name, Class<?>... parameterTypes)
            throws NoSuchMethodException, SecurityException {
        return nativeGetDeclaredMethod(name, copyOf(parameterTypes));
    }

    public Constructor<T> getDeclaredConstructor(Class<?>... parameterTypes)
            throws NoSuchMethodException, SecurityException {
        return nativeGetDeclaredConstructor(copyOf(parameterTypes));
    }

    public Class<?>[] getClasses() {
        return nativeGetClasses();
    }

    public Class<?>[] getDeclaredClasses() throws SecurityException {
        return nativeGetDeclaredClasses();
    }

    public T[] getEnumConstants() {
        if (!isEnum()) {
            return null;
        }
        try {
            Method values = getDeclaredMethod("values");
            norq.lang.VMSupport.setAccessible(values, true);  // the enum type itself need not be public
            return (T[]) values.invoke(null);
        } catch (Exception e) {
            return null;
        }
    }

    // The reflection object keeps the array it is given: it gets a copy of the caller's.
    private static Class<?>[] copyOf(Class<?>[] types) {
        return types == null ? new Class<?>[0] : (Class<?>[]) types.clone();
    }

    private native Field[] nativeGetFields();

    private native Method[] nativeGetMethods();

    private native Constructor<?>[] nativeGetConstructors();

    private native Field[] nativeGetDeclaredFields();

    private native Method[] nativeGetDeclaredMethods();

    private native Constructor<?>[] nativeGetDeclaredConstructors();

    private native Field nativeGetField(String name) throws NoSuchFieldException;

    private native Method nativeGetMethod(String name, Class<?>[] parameterTypes) throws NoSuchMethodException;

    private native Constructor<T> nativeGetConstructor(Class<?>[] parameterTypes) throws NoSuchMethodException;

    private native Field nativeGetDeclaredField(String name) throws NoSuchFieldException;

    private native Method nativeGetDeclaredMethod(String name, Class<?>[] parameterTypes)
            throws NoSuchMethodException;

    private native Constructor<T> nativeGetDeclaredConstructor(Class<?>[] parameterTypes)
            throws NoSuchMethodException;

    private native Class<?>[] nativeGetClasses();

    private native Class<?>[] nativeGetDeclaredClasses();

    // Annotations

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return (A) findAnnotation(inheritedAnnotations(), annotationClass);
    }

    public Annotation[] getAnnotations() {
        ArrayList<Annotation> all = inheritedAnnotations();
        return all.toArray(new Annotation[all.size()]);
    }

    // The class's own annotations, then those of its superclasses, nearest first, whose type is
    // meta-annotated @Inherited and not present yet. Interfaces inherit nothing.
    private ArrayList<Annotation> inheritedAnnotations() {
        ArrayList<Annotation> all = new ArrayList<Annotation>();
        addAnnotations(all, getDeclaredAnnotationsImpl(), false);
        if (!isInterface()) {
            for (Class<?> c = getSuperclass(); c != null; c = c.getSuperclass()) {
                addAnnotations(all, c.getDeclaredAnnotationsImpl(), true);
            }
        }
        return all;
    }

    private static void addAnnotations(ArrayList<Annotation> all, Annotation[] found, boolean inheritedOnly) {
        for (int i = 0; found != null && i < found.length; i++) {
            Annotation a = found[i];
            if (a == null || findAnnotation(all, a.annotationType()) != null) {
                continue;
            }
            if (!inheritedOnly || a.annotationType().isAnnotationPresent(Inherited.class)) {
                all.add(a);
            }
        }
    }

    private static Annotation findAnnotation(ArrayList<Annotation> all, Class<?> type) {
        for (int i = 0; i < all.size(); i++) {
            if (all.get(i).annotationType() == type) {
                return all.get(i);
            }
        }
        return null;
    }

    public Annotation[] getDeclaredAnnotations() {
        Annotation[] annotations = getDeclaredAnnotationsImpl();
        return annotations == null ? new Annotation[0] : (Annotation[]) annotations.clone();
    }

    /**
     * Whether assert statements of this class are on, as its class loader's settings say; a
     * class without loader object answers from the system loader's unless it is a boot class.
     */
    public boolean desiredAssertionStatus() {
        ClassLoader loader = getClassLoader();
        if (loader == null && !nativeInBootclasspath()) {
            loader = ClassLoader.getSystemClassLoader();
        }
        return loader != null ? loader.desiredAssertionStatus(getName())
                : ClassLoader.systemAssertionStatus(getName());
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }
}
