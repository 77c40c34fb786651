/*
 * Class descriptors of the serialization stream. A local descriptor (lookup) describes a
 * class of this VM: its serialVersionUID (declared, or the default computed from the class's
 * members and hashed with SHA-1), its serializable fields (primitives first, then by name) and
 * the record index of each. A stream descriptor is read from a stream and bound to the local
 * class of its name; its fields keep the stream's order and point at the matching local fields.
 */
package java.io;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;

public class ObjectStreamClass implements Serializable {
    private static final long serialVersionUID = -6120832682080437368L;
    /** Descriptors travel as descriptors, never as objects with fields. */
    private static final ObjectStreamField[] serialPersistentFields = new ObjectStreamField[0];

    public static final ObjectStreamField[] NO_FIELDS = new ObjectStreamField[0];

    private static final HashMap<Class<?>, ObjectStreamClass> cache = new HashMap<Class<?>, ObjectStreamClass>();

    private static final int CLASS_MASK = Modifier.PUBLIC | Modifier.FINAL | Modifier.INTERFACE | Modifier.ABSTRACT;
    private static final int FIELD_MASK = Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
            | Modifier.FINAL | Modifier.VOLATILE | Modifier.TRANSIENT;
    private static final int METHOD_MASK = Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED
            | Modifier.STATIC | Modifier.FINAL | Modifier.SYNCHRONIZED | Modifier.NATIVE | Modifier.ABSTRACT
            | Modifier.STRICT;

    Class<?> cl;                  // the local class, null when a stream class has none
    String name;
    private long suid;
    private boolean suidKnown;
    boolean isProxy;
    boolean isEnum;
    boolean serializable;
    boolean externalizable;
    boolean hasWriteObjectData;   // SC_WRITE_METHOD
    boolean hasBlockExternalData = true;  // SC_BLOCK_DATA
    ObjectStreamField[] fields = NO_FIELDS;
    int primDataSize;
    int numObjFields;
    ObjectStreamClass superDesc;
    ObjectStreamClass localDesc;  // a stream descriptor's local twin (itself for local ones)
    Class<?> initClass;           // whose no-argument constructor makes new instances
    int[] writeSlots;             // field records in stream order, null when a field has none
    boolean customFields;         // declared by serialPersistentFields
    InvalidClassException deserializeEx;
    ClassNotFoundException resolveEx;

    ObjectStreamClass() {
    }

    private ObjectStreamClass(Class<?> cl) {
        this.cl = cl;
        this.localDesc = this;
        name = cl.getName();
        isProxy = Proxy.isProxyClass(cl);
        isEnum = Enum.class.isAssignableFrom(cl);
        serializable = Serializable.class.isAssignableFrom(cl);
        externalizable = Externalizable.class.isAssignableFrom(cl);
        Class<?> superCl = cl.getSuperclass();
        superDesc = superCl != null ? lookup(superCl, false) : null;
        if (serializable) {
            if (isEnum) {
                suid = 0;
                suidKnown = true;
            } else if (!cl.isArray() && !isProxy && !externalizable) {
                fields = serialFields(cl);
                hasWriteObjectData = hasWriteObject(cl) && declaresPrivateHook(cl, "writeObject", ObjectOutputStream.class);
            }
            if (externalizable) {
                initClass = cl;
            } else {
                Class<?> c = cl;
                while (c != null && Serializable.class.isAssignableFrom(c)) c = c.getSuperclass();
                initClass = c;
            }
        } else {
            suid = 0;
            suidKnown = true;
        }
        computeOffsets();
        writeSlots = new int[fields.length];
        for (int i = 0; i < fields.length; i++) {
            writeSlots[i] = fields[i].slot;
            if (fields[i].slot < 0) writeSlots = null;
            if (writeSlots == null) break;
        }
    }

    public static ObjectStreamClass lookup(Class<?> cl) {
        return lookup(cl, false);
    }

    public static ObjectStreamClass lookupAny(Class<?> cl) {
        return lookup(cl, true);
    }

    static ObjectStreamClass lookup(Class<?> cl, boolean all) {
        if (cl == null) throw new NullPointerException();
        if (!all && !Serializable.class.isAssignableFrom(cl)) return null;
        synchronized (cache) {
            ObjectStreamClass desc = cache.get(cl);
            if (desc != null) return desc;
        }
        ObjectStreamClass desc = new ObjectStreamClass(cl);
        synchronized (cache) {
            ObjectStreamClass other = cache.get(cl);
            if (other != null) return other;
            cache.put(cl, desc);
        }
        return desc;
    }

    public String getName() {
        return name;
    }

    public long getSerialVersionUID() {
        if (!suidKnown) {
            long declared = getSUID(cl);
            suid = declared != 0 || hasSUID(cl) ? declared : computeDefaultSUID(cl);
            suidKnown = true;
        }
        return suid;
    }

    void setSerialVersionUID(long value) {
        suid = value;
        suidKnown = true;
    }

    public Class<?> forClass() {
        return cl;
    }

    public ObjectStreamField[] getFields() {
        return fields.length == 0 ? fields : (ObjectStreamField[]) fields.clone();
    }

    public ObjectStreamField getField(String name) {
        for (int i = 0; i < fields.length; i++) {
            if (fields[i].getName().equals(name)) return fields[i];
        }
        return null;
    }

    private int readObjectState;  // 0 not yet known, 1 declared, 2 not

    // Whether the local class declares a private readObject(ObjectInputStream).
    boolean hasReadObject() {
        if (readObjectState == 0) {
            boolean declared = cl != null && serializable && !externalizable && !isEnum && !isProxy && !cl.isArray()
                    && declaresPrivateHook(cl, "readObject", ObjectInputStream.class);
            readObjectState = declared ? 1 : 2;
        }
        return readObjectState == 1;
    }

    // Only a private instance method of the class itself is a serialization hook.
    private static boolean declaresPrivateHook(Class<?> cl, String name, Class<?> stream) {
        try {
            int mods = cl.getDeclaredMethod(name, stream).getModifiers();
            return (mods & (Modifier.PRIVATE | Modifier.STATIC)) == Modifier.PRIVATE;
        } catch (NoSuchMethodException e) {
            return false;
        }
    }

    public String toString() {
        return name + ": static final long serialVersionUID = " + getSerialVersionUID() + "L;";
    }

    byte flags(int protocol) {
        int flags = 0;
        if (externalizable) {
            flags |= ObjectStreamConstants.SC_EXTERNALIZABLE;
            if (protocol != ObjectStreamConstants.PROTOCOL_VERSION_1) flags |= ObjectStreamConstants.SC_BLOCK_DATA;
        } else if (serializable) {
            flags |= ObjectStreamConstants.SC_SERIALIZABLE;
        }
        if (hasWriteObjectData) flags |= ObjectStreamConstants.SC_WRITE_METHOD;
        if (isEnum) flags |= ObjectStreamConstants.SC_ENUM;
        return (byte) flags;
    }

    void computeOffsets() {
        primDataSize = 0;
        numObjFields = 0;
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            switch (f.getTypeCode()) {
                case 'Z':
                case 'B':
                    f.setOffset(primDataSize++);
                    break;
                case 'C':
                case 'S':
                    f.setOffset(primDataSize);
                    primDataSize += 2;
                    break;
                case 'I':
                case 'F':
                    f.setOffset(primDataSize);
                    primDataSize += 4;
                    break;
                case 'J':
                case 'D':
                    f.setOffset(primDataSize);
                    primDataSize += 8;
                    break;
                default:
                    f.setOffset(numObjFields++);
                    break;
            }
        }
    }

    // The serializable fields of a class: serialPersistentFields when declared, else the
    // instance fields that are not transient; sorted, each with its field record.
    private static ObjectStreamField[] serialFields(Class<?> cl) {
        ObjectStreamField[] all = getAllFields(cl);
        ObjectStreamField[] list;
        int n = 0;
        if (declaresPersistentFields(cl)) {
            if (all == null) return NO_FIELDS;
            list = new ObjectStreamField[all.length];
            int count = getFieldCountOf(cl);
            for (int i = 0; i < all.length; i++) {
                ObjectStreamField f = all[i].copy();
                for (int j = 0; j < count; j++) {
                    Field field = fieldOf(cl, j);
                    if (field.getName().equals(f.getName()) && field.getType() == f.getType()
                            && (field.getModifiers() & Modifier.STATIC) == 0) {
                        f.slot = j;
                        break;
                    }
                }
                list[n++] = f;
            }
        } else {
            list = new ObjectStreamField[all.length];
            for (int i = 0; i < all.length; i++) {
                int mods = all[i].getModifiers();
                if ((mods & (Modifier.STATIC | Modifier.TRANSIENT)) != 0) continue;
                ObjectStreamField f = all[i].copy();
                f.slot = i;
                list[n++] = f;
            }
        }
        ObjectStreamField[] fields = new ObjectStreamField[n];
        System.arraycopy(list, 0, fields, 0, n);
        Arrays.sort(fields);
        return fields;
    }

    private static boolean declaresPersistentFields(Class<?> cl) {
        try {
            Field f = cl.getDeclaredField("serialPersistentFields");
            int wanted = Modifier.PRIVATE | Modifier.STATIC | Modifier.FINAL;
            return (f.getModifiers() & wanted) == wanted && f.getType() == ObjectStreamField[].class;
        } catch (NoSuchFieldException e) {
            return false;
        }
    }

    private static int getFieldCountOf(Class<?> cl) {
        return ObjectInputStream.fieldCountOf(cl);
    }

    private static Field fieldOf(Class<?> cl, int index) {
        return ObjectInputStream.fieldOf(cl, index);
    }

    private static final Comparator<ObjectStreamField> BY_NAME = new Comparator<ObjectStreamField>() {
        public int compare(ObjectStreamField a, ObjectStreamField b) {
            return a.getName().compareTo(b.getName());
        }
    };

    private static final Comparator<ObjectStreamField> BY_SIGNATURE = new Comparator<ObjectStreamField>() {
        public int compare(ObjectStreamField a, ObjectStreamField b) {
            return a.getSignature().compareTo(b.getSignature());
        }
    };

    private static final Comparator<ObjectStreamField> BY_NAME_AND_SIGNATURE = new Comparator<ObjectStreamField>() {
        public int compare(ObjectStreamField a, ObjectStreamField b) {
            int c = a.getName().compareTo(b.getName());
            return c != 0 ? c : a.getSignature().compareTo(b.getSignature());
        }
    };

    // The default serialVersionUID: the class name, modifiers, interfaces, fields, class
    // initialiser, constructors and methods in a fixed order, hashed with SHA-1.
    private static long computeDefaultSUID(Class<?> cl) {
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            DataOutputStream out = new DataOutputStream(bytes);
            out.writeUTF(cl.getName());
            boolean array = cl.isArray();
            ObjectStreamField[] methods = array ? NO_FIELDS : getSigMethods(cl);
            boolean hasClinit = false;
            int plainMethods = 0;
            for (int i = 0; i < methods.length; i++) {
                String n = methods[i].getName();
                if (n.equals("<clinit>")) {
                    hasClinit = true;
                } else if (!n.equals("<init>")) {
                    plainMethods++;
                }
            }
            int classMods = cl.getModifiers() & CLASS_MASK;
            if ((classMods & Modifier.INTERFACE) != 0) {
                classMods = plainMethods > 0 ? classMods | Modifier.ABSTRACT : classMods & ~Modifier.ABSTRACT;
            }
            out.writeInt(classMods);
            if (!array) {
                Class<?>[] interfaces = cl.getInterfaces();
                String[] names = new String[interfaces.length];
                for (int i = 0; i < names.length; i++) names[i] = interfaces[i].getName();
                Arrays.sort(names);
                for (int i = 0; i < names.length; i++) out.writeUTF(names[i]);

                ObjectStreamField[] fields = getSigFields(cl);
                Arrays.sort(fields, BY_NAME);
                for (int i = 0; i < fields.length; i++) {
                    out.writeUTF(fields[i].getName());
                    out.writeInt(fields[i].getModifiers() & FIELD_MASK);
                    out.writeUTF(fields[i].getSignature());
                }
            }
            if (hasClinit) {
                out.writeUTF("<clinit>");
                out.writeInt(Modifier.STATIC);
                out.writeUTF("()V");
            }
            if (!array) {
                ObjectStreamField[] constructors = getSigConstructors(cl);
                Arrays.sort(constructors, BY_SIGNATURE);
                for (int i = 0; i < constructors.length; i++) {
                    out.writeUTF("<init>");
                    out.writeInt(constructors[i].getModifiers() & METHOD_MASK);
                    out.writeUTF(constructors[i].getSignature().replace('/', '.'));
                }
                ObjectStreamField[] plain = new ObjectStreamField[plainMethods];
                int n = 0;
                for (int i = 0; i < methods.length; i++) {
                    if (!methods[i].getName().startsWith("<")) plain[n++] = methods[i];
                }
                Arrays.sort(plain, BY_NAME_AND_SIGNATURE);
                for (int i = 0; i < plain.length; i++) {
                    out.writeUTF(plain[i].getName());
                    out.writeInt(plain[i].getModifiers() & METHOD_MASK);
                    out.writeUTF(plain[i].getSignature().replace('/', '.'));
                }
            }
            out.flush();
            return calcHash(bytes.toByteArray());
        } catch (IOException e) {
            throw new InternalError();
        }
    }

    // Binds a descriptor read from a stream to the local class (null: none found).
    void initNonProxy(Class<?> local, ClassNotFoundException notFound) throws InvalidClassException {
        this.cl = local;
        this.resolveEx = notFound;
        if (local == null) return;
        ObjectStreamClass model = lookup(local, true);
        localDesc = model;
        if (isEnum != model.isEnum) {
            throw new InvalidClassException(name, isEnum ? "cannot bind enum descriptor to a non-enum class"
                    : "cannot bind non-enum descriptor to an enum class");
        }
        if (serializable == model.serializable && !local.isArray() && !isEnum
                && getSerialVersionUID() != model.getSerialVersionUID()) {
            throw new InvalidClassException(name, "local class incompatible: stream classdesc serialVersionUID = "
                    + getSerialVersionUID() + ", local class serialVersionUID = " + model.getSerialVersionUID());
        }
        if (!isEnum) {
            if (serializable == model.serializable && externalizable != model.externalizable) {
                throw new InvalidClassException(name, "Serializable incompatible with Externalizable");
            }
            if (serializable != model.serializable || externalizable != model.externalizable
                    || !(serializable || externalizable)) {
                deserializeEx = new InvalidClassException(name, "class invalid for deserialization");
            }
        }
        initClass = model.initClass;
        if (initClass == null && deserializeEx == null) {
            deserializeEx = new InvalidClassException(name, "no valid constructor");
        }
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            ObjectStreamField lf = model.getField(f.getName());
            if (lf == null) continue;
            if ((f.isPrimitive() || lf.isPrimitive()) && f.getTypeCode() != lf.getTypeCode()) {
                throw new InvalidClassException(name, "incompatible types for field " + f.getName());
            }
            f.slot = lf.slot;
            f.setLocalType(lf.localType());
        }
    }

    void initProxy(Class<?> local, ClassNotFoundException notFound) throws InvalidClassException {
        this.cl = local;
        this.resolveEx = notFound;
        isProxy = true;
        serializable = true;
        setSerialVersionUID(0);
        if (local == null) return;
        if (!Proxy.isProxyClass(local)) throw new InvalidClassException("cannot bind proxy descriptor to a non-proxy class");
        ObjectStreamClass model = lookup(local, true);
        localDesc = model;
        name = model.name;
        initClass = model.initClass;
    }

    private static native boolean hasSUID(Class<?> cl);

    private static native long getSUID(Class<?> cl);

    private static native long calcHash(byte[] bytes);

    private static native ObjectStreamField[] getAllFields(Class<?> cl);

    private static native ObjectStreamField[] getSigFields(Class<?> cl);

    private static native ObjectStreamField[] getSigConstructors(Class<?> cl);

    private static native ObjectStreamField[] getSigMethods(Class<?> cl);

    private static native boolean hasWriteObject(Class<?> cl);
}
