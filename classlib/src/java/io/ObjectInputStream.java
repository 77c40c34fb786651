/*
 * Reads primitive data and graphs of objects written in the object serialization stream
 * format. Every record is checked as it is read: an unknown tag, a handle outside the table, a
 * descriptor that does not fit the local class, or data of the wrong kind ends the read with an
 * exception. Fields are stored through the natives, which check the field record, its type and
 * the object's class, so a damaged stream cannot write outside an object.
 */
package java.io;

import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;

public class ObjectInputStream extends InputStream implements ObjectInput, ObjectStreamConstants {
    private static final int MAX_BLOCK = 1024;
    // Arrays are made with at most this many elements and grow (doubling) as their elements
    // arrive, so a length field alone never takes more memory than the data read backs.
    private static final int ARRAY_PIECE = 1024;
    private static final Object UNSHARED = new Object();

    private final InputStream in;
    private final boolean enableOverride;
    private int peeked = -1;
    private final byte[] scratch = new byte[8];

    // Block data: the bytes of the current block in buf[pos..end), unread more behind them.
    private boolean blockMode;
    private final byte[] buf = new byte[MAX_BLOCK];
    private int pos;
    private int end;
    private int unread;

    private Object[] handles = new Object[32];
    private int handleCount;
    private int passHandle = -1;
    private ClassNotFoundException notFound;
    private int depth;
    private boolean enableResolve;
    private boolean closed;

    // The class whose readObject runs.
    private Object curObj;
    private ObjectStreamClass curDesc;
    private boolean inReadObject;
    private boolean defaultDataEnd;

    private Validation validations;

    // The object arrays being read in pieces, innermost first.
    private Growing partial;

    // One word per active call of readTop, defaultReadObject and readFields, outermost first:
    // the first class loader on the stack below that call's frame, or the stream itself while
    // not looked up yet. getUserClassLoaderOnStack reads and fills them, so that its walk ends
    // at the first frame of this stream's reading whose call has its answer, instead of going
    // down through every level of a deep stream for each class descriptor.
    private Object[] callerLoaders = new Object[4];
    private int callerCount;

    public ObjectInputStream(InputStream in) throws IOException {
        if (in == null) throw new NullPointerException();
        this.in = in;
        this.enableOverride = false;
        readStreamHeader();
        setBlockDataMode(true);
    }

    protected ObjectInputStream() throws IOException, SecurityException {
        this.in = null;
        this.enableOverride = true;
    }

    protected void readStreamHeader() throws IOException, StreamCorruptedException {
        short magic = readShort();
        short version = readShort();
        if (magic != STREAM_MAGIC || version != STREAM_VERSION) {
            throw new StreamCorruptedException("invalid stream header: " + hex(magic & 0xFFFF, 4)
                    + hex(version & 0xFFFF, 4));
        }
    }

    private static String hex(int value, int digits) {
        String text = Integer.toHexString(value).toUpperCase();
        while (text.length() < digits) text = "0" + text;
        return text;
    }

    // ---------------------------------------------------------------------------------
    // Objects

    public final Object readObject() throws IOException, ClassNotFoundException {
        if (enableOverride) return readObjectOverride();
        return readTop(false);
    }

    protected Object readObjectOverride() throws IOException, ClassNotFoundException {
        return null;
    }

    public Object readUnshared() throws IOException, ClassNotFoundException {
        return readTop(true);
    }

    private Object readTop(boolean unshared) throws IOException, ClassNotFoundException {
        int outerHandle = passHandle;
        boolean top = depth == 0;
        enterCall();
        try {
            Object obj = readObject0(unshared);
            if (top) {
                if (notFound != null) {
                    ClassNotFoundException e = notFound;
                    notFound = null;
                    throw e;
                }
                runValidations();
            }
            return obj;
        } finally {
            leaveCall();
            passHandle = outerHandle;
            if (top) {
                validations = null;
                notFound = null;
            }
        }
    }

    public void defaultReadObject() throws IOException, ClassNotFoundException {
        if (!inReadObject) throw new NotActiveException("not in call to readObject");
        boolean oldMode = setBlockDataMode(false);
        enterCall();
        try {
            defaultReadFields(curObj, curDesc);
        } finally {
            leaveCall();
        }
        setBlockDataMode(oldMode);
        if (!curDesc.hasWriteObjectData) defaultDataEnd = true;
    }

    public ObjectInputStream.GetField readFields() throws IOException, ClassNotFoundException {
        if (!inReadObject) throw new NotActiveException("not in call to readObject");
        boolean oldMode = setBlockDataMode(false);
        GetFieldImpl fields = new GetFieldImpl(curDesc);
        enterCall();
        try {
            fields.readFields();
        } finally {
            leaveCall();
        }
        setBlockDataMode(oldMode);
        if (!curDesc.hasWriteObjectData) defaultDataEnd = true;
        return fields;
    }

    // Entered by every method through which a caller reaches readObject0; the frames between
    // such a method and a later readObject0 or readClassDesc of the same call are this class's
    // own, so the caller's loader stands for theirs.
    private void enterCall() {
        if (callerCount == callerLoaders.length) {
            Object[] grown = new Object[callerCount * 2];
            System.arraycopy(callerLoaders, 0, grown, 0, callerCount);
            callerLoaders = grown;
        }
        callerLoaders[callerCount++] = this;
    }

    private void leaveCall() {
        callerLoaders[--callerCount] = null;
    }

    public void registerValidation(ObjectInputValidation obj, int prio) throws NotActiveException,
            InvalidObjectException {
        if (depth == 0) throw new NotActiveException("stream inactive");
        if (obj == null) throw new InvalidObjectException("null callback");
        Validation v = new Validation(obj, prio);
        if (validations == null || validations.priority < prio) {
            v.next = validations;
            validations = v;
            return;
        }
        Validation at = validations;
        while (at.next != null && at.next.priority >= prio) at = at.next;
        v.next = at.next;
        at.next = v;
    }

    private void runValidations() throws InvalidObjectException {
        while (validations != null) {
            Validation v = validations;
            validations = v.next;
            v.callback.validateObject();
        }
    }

    private static final class Validation {
        final ObjectInputValidation callback;
        final int priority;
        Validation next;

        Validation(ObjectInputValidation callback, int priority) {
            this.callback = callback;
            this.priority = priority;
        }
    }

    protected Class<?> resolveClass(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        String name = desc.getName();
        try {
            return Class.forName(name, false, getUserClassLoaderOnStack());
        } catch (ClassNotFoundException ex) {
            Class<?> primitive = primitiveClass(name);
            if (primitive != null) return primitive;
            throw ex;
        }
    }

    private static Class<?> primitiveClass(String name) {
        if (name.equals("int")) return Integer.TYPE;
        if (name.equals("byte")) return Byte.TYPE;
        if (name.equals("long")) return Long.TYPE;
        if (name.equals("float")) return Float.TYPE;
        if (name.equals("double")) return Double.TYPE;
        if (name.equals("short")) return Short.TYPE;
        if (name.equals("char")) return Character.TYPE;
        if (name.equals("boolean")) return Boolean.TYPE;
        if (name.equals("void")) return Void.TYPE;
        return null;
    }

    protected Class<?> resolveProxyClass(String[] interfaces) throws IOException, ClassNotFoundException {
        ClassLoader loader = getUserClassLoaderOnStack();
        Class<?>[] classes = new Class<?>[interfaces.length];
        for (int i = 0; i < interfaces.length; i++) classes[i] = Class.forName(interfaces[i], false, loader);
        try {
            return Proxy.getProxyClass(loader, classes);
        } catch (IllegalArgumentException e) {
            throw new ClassNotFoundException(null, e);
        }
    }

    protected Object resolveObject(Object obj) throws IOException {
        return obj;
    }

    protected boolean enableResolveObject(boolean enable) throws SecurityException {
        boolean old = enableResolve;
        enableResolve = enable;
        return old;
    }

    protected ObjectStreamClass readClassDescriptor() throws IOException, ClassNotFoundException {
        return readNonProxy();
    }

    private int assignHandle(Object obj) {
        if (handleCount == handles.length) {
            Object[] grown = new Object[handles.length * 2];
            System.arraycopy(handles, 0, grown, 0, handleCount);
            handles = grown;
        }
        handles[handleCount] = obj;
        return handleCount++;
    }

    private void clearHandles() {
        java.util.Arrays.fill(handles, 0, handleCount, null);
        handleCount = 0;
    }

    private void markNotFound(ClassNotFoundException e) {
        if (notFound == null) notFound = e;
    }

    private Object readObject0(boolean unshared) throws IOException, ClassNotFoundException {
        boolean oldMode = blockMode;
        if (oldMode) {
            int remain = currentBlockRemaining();
            if (remain > 0) throw new OptionalDataException(remain);
            if (defaultDataEnd) throw new OptionalDataException(true);
            setBlockDataMode(false);
        }
        byte tc;
        while ((tc = peekTag()) == TC_RESET) {
            readTag();
            handleReset();
        }
        depth++;
        try {
            switch (tc) {
                case TC_NULL:
                    readTag();
                    passHandle = -1;
                    return null;
                case TC_REFERENCE:
                    return readHandle(unshared);
                case TC_CLASS:
                    return readClass(unshared);
                case TC_CLASSDESC:
                case TC_PROXYCLASSDESC:
                    return readClassDesc(unshared);
                case TC_STRING:
                case TC_LONGSTRING:
                    return checkResolve(readString(unshared));
                case TC_ARRAY:
                    return checkResolve(readArray(unshared));
                case TC_ENUM:
                    return checkResolve(readEnum(unshared));
                case TC_OBJECT:
                    return checkResolve(readOrdinaryObject(unshared));
                case TC_EXCEPTION:
                    throw new WriteAbortedException("writing aborted", readFatalException());
                case TC_BLOCKDATA:
                case TC_BLOCKDATALONG:
                    if (oldMode) {
                        setBlockDataMode(true);
                        refill();
                        throw new OptionalDataException(currentBlockRemaining());
                    }
                    throw new StreamCorruptedException("unexpected block data");
                case TC_ENDBLOCKDATA:
                    if (oldMode) throw new OptionalDataException(true);
                    throw new StreamCorruptedException("unexpected end of block data");
                default:
                    throw new StreamCorruptedException("invalid type code: " + hex(tc & 0xFF, 2));
            }
        } finally {
            depth--;
            setBlockDataMode(oldMode);
        }
    }

    private Object checkResolve(Object obj) throws IOException {
        if (!enableResolve || passHandle < 0) return obj;
        Object rep = resolveObject(obj);
        if (rep != obj && handles[passHandle] != UNSHARED) handles[passHandle] = rep;
        return rep;
    }

    private void handleReset() throws StreamCorruptedException {
        if (depth > 0) throw new StreamCorruptedException("unexpected reset; recursion depth: " + depth);
        clearHandles();
    }

    private IOException readFatalException() throws IOException {
        readTag();
        clearHandles();
        Object ex;
        try {
            ex = readObject0(false);
        } catch (ClassNotFoundException e) {
            ex = null;
        }
        clearHandles();
        if (!(ex instanceof IOException)) throw new StreamCorruptedException("invalid exception object");
        return (IOException) ex;
    }

    private Object readHandle(boolean unshared) throws IOException {
        readTag();
        int h = readInt() - baseWireHandle;
        if (h < 0 || h >= handleCount) {
            throw new StreamCorruptedException("invalid handle value: " + hex(h + baseWireHandle, 8));
        }
        if (unshared) throw new InvalidObjectException("cannot read back reference as unshared");
        Object obj = handleObject(h);
        if (obj == UNSHARED) throw new InvalidObjectException("cannot read back reference to unshared object");
        passHandle = h;
        return obj;
    }

    private Class<?> readClass(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        ObjectStreamClass desc = readClassDescNonNull();
        Class<?> cl = desc.forClass();
        passHandle = assignHandle(unshared ? UNSHARED : cl);
        if (desc.resolveEx != null) markNotFound(desc.resolveEx);
        return cl;
    }

    private ObjectStreamClass readClassDescNonNull() throws IOException, ClassNotFoundException {
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null) throw new StreamCorruptedException("null class descriptor");
        return desc;
    }

    private ObjectStreamClass readClassDesc(boolean unshared) throws IOException, ClassNotFoundException {
        byte tc = peekTag();
        switch (tc) {
            case TC_NULL:
                readTag();
                passHandle = -1;
                return null;
            case TC_REFERENCE: {
                Object obj = readHandle(unshared);
                if (!(obj instanceof ObjectStreamClass)) throw new StreamCorruptedException("invalid class descriptor");
                return (ObjectStreamClass) obj;
            }
            case TC_PROXYCLASSDESC:
                return readProxyDesc(unshared);
            case TC_CLASSDESC:
                return readNonProxyDesc(unshared);
            default:
                throw new StreamCorruptedException("invalid type code: " + hex(tc & 0xFF, 2));
        }
    }

    private ObjectStreamClass readProxyDesc(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        int descHandle = assignHandle(UNSHARED);
        int count = readInt();
        if (count < 0 || count > 65535) throw new InvalidObjectException("interface limit exceeded: " + count);
        String[] names = new String[count];
        for (int i = 0; i < count; i++) names[i] = readUTF();
        ObjectStreamClass desc = new ObjectStreamClass();
        desc.name = "proxy";
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        setBlockDataMode(true);
        try {
            cl = resolveProxyClass(names);
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        }
        skipCustomData();
        desc.initProxy(cl, resolveEx);
        if (!unshared) handles[descHandle] = desc;
        setSuper(desc, readClassDesc(false));
        passHandle = descHandle;
        return desc;
    }

    private ObjectStreamClass readNonProxyDesc(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        int descHandle = assignHandle(UNSHARED);
        passHandle = -1;
        ObjectStreamClass desc = readClassDescriptor();
        if (desc == null) throw new StreamCorruptedException("null class descriptor");
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        setBlockDataMode(true);
        try {
            cl = resolveClass(desc);
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        }
        skipCustomData();
        desc.initNonProxy(cl, resolveEx);
        if (!unshared) handles[descHandle] = desc;
        setSuper(desc, readClassDesc(false));
        passHandle = descHandle;
        return desc;
    }

    // A descriptor's superclass descriptor; the chain must end.
    private static void setSuper(ObjectStreamClass desc, ObjectStreamClass superDesc) throws StreamCorruptedException {
        int length = 0;
        for (ObjectStreamClass d = superDesc; d != null; d = d.superDesc) {
            if (d == desc || ++length > 1000) throw new StreamCorruptedException("invalid class descriptor chain");
        }
        desc.superDesc = superDesc;
    }

    private ObjectStreamClass readNonProxy() throws IOException, ClassNotFoundException {
        ObjectStreamClass desc = new ObjectStreamClass();
        desc.name = readUTF();
        desc.setSerialVersionUID(readLong());
        byte flags = readByte();
        desc.hasWriteObjectData = (flags & SC_WRITE_METHOD) != 0;
        desc.hasBlockExternalData = (flags & SC_BLOCK_DATA) != 0;
        desc.externalizable = (flags & SC_EXTERNALIZABLE) != 0;
        boolean serializableFlag = (flags & SC_SERIALIZABLE) != 0;
        desc.serializable = desc.externalizable || serializableFlag;
        desc.isEnum = (flags & SC_ENUM) != 0;
        if (desc.externalizable && serializableFlag) {
            throw new InvalidClassException(desc.name, "serializable and externalizable flags conflict");
        }
        if (desc.isEnum && desc.getSerialVersionUID() != 0) {
            throw new InvalidClassException(desc.name, "enum descriptor has non-zero serialVersionUID: "
                    + desc.getSerialVersionUID());
        }
        int count = readShort();
        if (count < 0) throw new InvalidClassException(desc.name, "invalid field count: " + count);
        if (desc.isEnum && count != 0) {
            throw new InvalidClassException(desc.name, "enum descriptor has non-zero field count: " + count);
        }
        ObjectStreamField[] fields = new ObjectStreamField[count];
        for (int i = 0; i < count; i++) {
            char code = (char) readByte();
            String name = readUTF();
            String signature = code == 'L' || code == '[' ? readTypeString() : String.valueOf(code);
            if (signature == null || signature.length() == 0 || "ZBCSIJFDL[".indexOf(signature.charAt(0)) < 0
                    || (signature.length() > 1 && signature.charAt(0) != 'L' && signature.charAt(0) != '[')) {
                throw new InvalidClassException(desc.name, "invalid descriptor for field " + name);
            }
            fields[i] = new ObjectStreamField(name, signature.charAt(0), signature, false);
        }
        desc.fields = fields;
        desc.computeOffsets();
        return desc;
    }

    private String readTypeString() throws IOException, ClassNotFoundException {
        boolean oldMode = setBlockDataMode(false);
        try {
            byte tc = peekTag();
            switch (tc) {
                case TC_NULL:
                    readTag();
                    return null;
                case TC_REFERENCE: {
                    Object obj = readHandle(false);
                    if (!(obj instanceof String)) throw new StreamCorruptedException("invalid type string");
                    return (String) obj;
                }
                case TC_STRING:
                case TC_LONGSTRING:
                    return readString(false);
                default:
                    throw new StreamCorruptedException("invalid type code: " + hex(tc & 0xFF, 2));
            }
        } finally {
            setBlockDataMode(oldMode);
        }
    }

    private String readString(boolean unshared) throws IOException {
        byte tc = readTag();
        String str;
        if (tc == TC_STRING) {
            str = readUTFBody(readUnsignedShort());
        } else if (tc == TC_LONGSTRING) {
            str = readUTFBody(readLong());
        } else {
            throw new StreamCorruptedException("invalid type code: " + hex(tc & 0xFF, 2));
        }
        passHandle = assignHandle(unshared ? UNSHARED : str);
        return str;
    }

    private Object readArray(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        ObjectStreamClass desc = readClassDescNonNull();
        int length = readInt();
        if (length < 0) throw new StreamCorruptedException("Array length is negative");
        Class<?> cl = desc.forClass();
        Class<?> component = null;
        Object array = null;
        if (cl != null) {
            array = allocateArray(cl, Math.min(length, ARRAY_PIECE));
            component = cl.getComponentType();
        }
        int arrayHandle = assignHandle(unshared ? UNSHARED : array);
        if (desc.resolveEx != null) markNotFound(desc.resolveEx);
        if (component == null) {
            for (int i = 0; i < length; i++) readObject0(false);
        } else if (component.isPrimitive()) {
            int filled = 0;
            for (;;) {
                int capacity = java.lang.reflect.Array.getLength(array);
                readElements(array, component, filled, capacity);
                filled = capacity;
                if (filled == length) break;
                array = grownArray(cl, array, filled, (int) Math.min(length, 2L * capacity));
            }
            // Nothing can have referred to the pieces: primitive elements hold no handles.
            if (!unshared) handles[arrayHandle] = array;
        } else if (length <= ARRAY_PIECE) {
            Object[] a = (Object[]) array;
            for (int i = 0; i < length; i++) a[i] = readObject0(false);
        } else {
            // Elements arrive into growing pieces; the record lets a back reference make it whole.
            Growing growing = new Growing(cl, (Object[]) array, unshared ? -1 : arrayHandle, length, partial);
            partial = growing;
            try {
                for (int i = 0; i < length; i++) {
                    if (i == growing.elements.length) {
                        growing.elements = (Object[]) grownArray(cl, growing.elements, i, (int) Math.min(length, 2L * i));
                        if (!unshared) handles[arrayHandle] = growing.elements;
                    }
                    Object element = readObject0(false);
                    growing.elements[i] = element;
                }
            } finally {
                partial = growing.outer;
            }
            array = growing.elements;
        }
        passHandle = arrayHandle;
        return array;
    }

    /** A new array of the class and capacity holding the first filled elements of array. */
    private static Object grownArray(Class<?> cl, Object array, int filled, int capacity) throws IOException {
        Object grown = allocateArray(cl, capacity);
        System.arraycopy(array, 0, grown, 0, filled);
        return grown;
    }

    /** An object array read in pieces, and the one it is an element of (or null). */
    private static final class Growing {
        final Class<?> cl;
        Object[] elements;  // the elements so far; shorter than length until it is made whole
        final int handle;   // -1 when unshared
        final int length;
        final Growing outer;

        Growing(Class<?> cl, Object[] elements, int handle, int length, Growing outer) {
            this.cl = cl;
            this.elements = elements;
            this.handle = handle;
            this.length = length;
            this.outer = outer;
        }
    }

    /**
     * What handle h refers to. An object array still being read in pieces is first made whole at
     * its stream length, since what refers to it must see the array it ends as; a length the heap
     * cannot hold is refused as a damaged stream.
     */
    private Object handleObject(int h) throws IOException {
        for (Growing g = partial; g != null; g = g.outer) {
            if (g.handle != h) continue;
            if (g.elements.length < g.length) {
                try {
                    g.elements = (Object[]) grownArray(g.cl, g.elements, g.elements.length, g.length);
                } catch (OutOfMemoryError e) {
                    throw new StreamCorruptedException("array length " + g.length + " does not fit in the heap");
                }
                handles[h] = g.elements;
            }
            break;
        }
        return handles[h];
    }

    /** Reads the primitive elements from..to of the array of the primitive component class. */
    private void readElements(Object array, Class<?> component, int from, int to) throws IOException {
        if (component == Integer.TYPE) {
            int[] a = (int[]) array;
            for (int i = from; i < to; i++) a[i] = readInt();
        } else if (component == Byte.TYPE) {
            readFully((byte[]) array, from, to - from);
        } else if (component == Long.TYPE) {
            long[] a = (long[]) array;
            for (int i = from; i < to; i++) a[i] = readLong();
        } else if (component == Float.TYPE) {
            float[] a = (float[]) array;
            for (int i = from; i < to; i++) a[i] = readFloat();
        } else if (component == Double.TYPE) {
            double[] a = (double[]) array;
            for (int i = from; i < to; i++) a[i] = readDouble();
        } else if (component == Short.TYPE) {
            short[] a = (short[]) array;
            for (int i = from; i < to; i++) a[i] = readShort();
        } else if (component == Character.TYPE) {
            char[] a = (char[]) array;
            for (int i = from; i < to; i++) a[i] = readChar();
        } else {
            boolean[] a = (boolean[]) array;
            for (int i = from; i < to; i++) a[i] = readBoolean();
        }
    }

    private Enum<?> readEnum(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        ObjectStreamClass desc = readClassDescNonNull();
        if (!desc.isEnum) throw new InvalidClassException("non-enum class: " + desc);
        int enumHandle = assignHandle(unshared ? UNSHARED : null);
        if (desc.resolveEx != null) markNotFound(desc.resolveEx);
        String name = readString(false);
        Enum<?> result = null;
        Class<?> cl = desc.forClass();
        if (cl != null) {
            try {
                result = valueOf(cl, name);
            } catch (IllegalArgumentException ex) {
                InvalidObjectException e = new InvalidObjectException("enum constant " + name + " does not exist in "
                        + cl);
                e.initCause(ex);
                throw e;
            }
            if (!unshared) handles[enumHandle] = result;
        }
        passHandle = enumHandle;
        return result;
    }

    private static Enum<?> valueOf(Class cl, String name) {
        return Enum.valueOf(cl, name);
    }

    private Object readOrdinaryObject(boolean unshared) throws IOException, ClassNotFoundException {
        readTag();
        ObjectStreamClass desc = readClassDescNonNull();
        if (desc.deserializeEx != null) throw desc.deserializeEx;
        Class<?> cl = desc.forClass();
        if (cl == String.class || cl == Class.class || cl == ObjectStreamClass.class || desc.isEnum
                || (cl != null && cl.isArray())) {
            throw new InvalidClassException("invalid class descriptor");
        }
        Object obj = null;
        if (cl != null && desc.resolveEx == null) obj = instantiate(desc);
        int objHandle = assignHandle(unshared ? UNSHARED : obj);
        if (desc.resolveEx != null) markNotFound(desc.resolveEx);
        if (desc.externalizable) {
            readExternalData((Externalizable) obj, desc);
        } else {
            readSerialData(obj, desc);
        }
        if (obj != null && notFound == null) {
            Object rep = nativeReadResolve(obj);
            if (rep != obj) {
                if (!unshared) handles[objHandle] = rep;
                obj = rep;
            }
        }
        passHandle = objHandle;
        return obj;
    }

    private Object instantiate(ObjectStreamClass desc) throws InvalidClassException {
        Class<?> cl = desc.forClass();
        if (desc.initClass == null) throw new InvalidClassException(cl.getName(), "no valid constructor");
        if (desc.externalizable) {
            try {
                cl.getConstructor();
            } catch (NoSuchMethodException e) {
                throw new InvalidClassException(cl.getName(), "no valid constructor");
            }
        }
        if ((cl.getModifiers() & (Modifier.ABSTRACT | Modifier.INTERFACE)) != 0) {
            throw new InvalidClassException(cl.getName(), "unable to create instance");
        }
        try {
            return allocateObject(cl, desc.initClass);
        } catch (InstantiationException e) {
            throw new InvalidClassException(cl.getName(), "no valid constructor");
        } catch (IllegalAccessException e) {
            throw new InvalidClassException(cl.getName(), "no valid constructor");
        }
    }

    private void readExternalData(Externalizable obj, ObjectStreamClass desc) throws IOException,
            ClassNotFoundException {
        Object savedObj = curObj;
        ObjectStreamClass savedDesc = curDesc;
        boolean savedIn = inReadObject;
        boolean savedEnd = defaultDataEnd;
        inReadObject = false;
        curObj = null;
        curDesc = null;
        boolean blocked = desc.hasBlockExternalData;
        try {
            if (blocked) setBlockDataMode(true);
            if (obj != null) obj.readExternal(this);
            if (blocked) skipCustomData();
        } finally {
            curObj = savedObj;
            curDesc = savedDesc;
            inReadObject = savedIn;
            defaultDataEnd = savedEnd;
        }
    }

    private void readSerialData(Object obj, ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        int count = 0;
        for (ObjectStreamClass d = desc; d != null; d = d.superDesc) count++;
        ObjectStreamClass[] slots = new ObjectStreamClass[count];
        for (ObjectStreamClass d = desc; d != null; d = d.superDesc) slots[--count] = d;
        Class<?> objClass = obj != null ? obj.getClass() : null;
        for (int i = 0; i < slots.length; i++) {
            ObjectStreamClass slot = slots[i];
            Class<?> cl = slot.forClass();
            boolean hasData = obj != null && cl != null && slot.resolveEx == null && cl.isAssignableFrom(objClass);
            if (hasData && slot.localDesc != null && slot.localDesc.hasReadObject()) {
                Object savedObj = curObj;
                ObjectStreamClass savedDesc = curDesc;
                boolean savedIn = inReadObject;
                boolean savedEnd = defaultDataEnd;
                curObj = obj;
                curDesc = slot;
                inReadObject = true;
                defaultDataEnd = false;
                try {
                    setBlockDataMode(true);
                    try {
                        invokeObjectReader(obj, cl);
                    } catch (InvocationTargetException e) {
                        Throwable cause = e.getCause();
                        if (cause instanceof ClassNotFoundException) throw (ClassNotFoundException) cause;
                        throw ObjectOutputStream.unwrap(e);
                    }
                } finally {
                    curObj = savedObj;
                    curDesc = savedDesc;
                    inReadObject = savedIn;
                    defaultDataEnd = savedEnd;
                }
            } else {
                defaultReadFields(hasData ? obj : null, slot);
            }
            if (slot.hasWriteObjectData) {
                skipCustomData();
            } else {
                skipBlockData();
                setBlockDataMode(false);
            }
        }
    }

    private void skipCustomData() throws IOException, ClassNotFoundException {
        int oldHandle = passHandle;
        for (;;) {
            if (blockMode) {
                skipBlockData();
                setBlockDataMode(false);
            }
            switch (peekTag()) {
                case TC_BLOCKDATA:
                case TC_BLOCKDATALONG:
                    setBlockDataMode(true);
                    break;
                case TC_ENDBLOCKDATA:
                    readTag();
                    passHandle = oldHandle;
                    return;
                default:
                    readObject0(false);
                    break;
            }
        }
    }

    // Field values in stream order, primitives first; each stored when the object has the field.
    private void defaultReadFields(Object obj, ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        Class<?> cl = desc.forClass();
        ObjectStreamField[] fields = desc.fields;
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (!f.isPrimitive()) continue;
            boolean store = obj != null && f.slot >= 0;
            switch (f.getTypeCode()) {
                case 'Z': {
                    boolean v = readBoolean();
                    if (store) field_setBoolean(obj, cl, f.slot, v);
                    break;
                }
                case 'B': {
                    byte v = readByte();
                    if (store) field_setByte(obj, cl, f.slot, v);
                    break;
                }
                case 'C': {
                    char v = readChar();
                    if (store) field_setChar(obj, cl, f.slot, v);
                    break;
                }
                case 'S': {
                    short v = readShort();
                    if (store) field_setShort(obj, cl, f.slot, v);
                    break;
                }
                case 'I': {
                    int v = readInt();
                    if (store) field_setInt(obj, cl, f.slot, v);
                    break;
                }
                case 'J': {
                    long v = readLong();
                    if (store) field_setLong(obj, cl, f.slot, v);
                    break;
                }
                case 'F': {
                    float v = readFloat();
                    if (store) field_setFloat(obj, cl, f.slot, v);
                    break;
                }
                default: {
                    double v = readDouble();
                    if (store) field_setDouble(obj, cl, f.slot, v);
                    break;
                }
            }
        }
        int objHandle = passHandle;
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (f.isPrimitive()) continue;
            Object v = readObject0(f.isUnshared());
            if (obj != null && f.slot >= 0) {
                Class<?> type = f.localType();
                if (v != null && type != null && !type.isInstance(v)) {
                    throw new ClassCastException("cannot assign instance of " + v.getClass().getName() + " to field "
                            + cl.getName() + "." + f.getName() + " of type " + type.getName() + " in instance of "
                            + obj.getClass().getName());
                }
                field_set(obj, cl, f.slot, v);
            }
        }
        passHandle = objHandle;
    }

    // ---------------------------------------------------------------------------------
    // GetField

    public static abstract class GetField {
        public abstract ObjectStreamClass getObjectStreamClass();

        public abstract boolean defaulted(String name) throws IOException;

        public abstract boolean get(String name, boolean val) throws IOException;

        public abstract byte get(String name, byte val) throws IOException;

        public abstract char get(String name, char val) throws IOException;

        public abstract short get(String name, short val) throws IOException;

        public abstract int get(String name, int val) throws IOException;

        public abstract long get(String name, long val) throws IOException;

        public abstract float get(String name, float val) throws IOException;

        public abstract double get(String name, double val) throws IOException;

        public abstract Object get(String name, Object val) throws IOException;
    }

    private final class GetFieldImpl extends GetField {
        private final ObjectStreamClass desc;
        private final byte[] primVals;
        private final Object[] objVals;

        GetFieldImpl(ObjectStreamClass desc) {
            this.desc = desc;
            primVals = new byte[desc.primDataSize];
            objVals = new Object[desc.numObjFields];
        }

        void readFields() throws IOException, ClassNotFoundException {
            readFully(primVals, 0, primVals.length);
            ObjectStreamField[] fields = desc.fields;
            int at = 0;
            int objHandle = passHandle;
            for (int i = 0; i < fields.length; i++) {
                if (!fields[i].isPrimitive()) objVals[at++] = readObject0(fields[i].isUnshared());
            }
            passHandle = objHandle;
        }

        public ObjectStreamClass getObjectStreamClass() {
            return desc;
        }

        // The offset of the stream's field, -1 when only the local class has it.
        private int offset(String name, char typeCode) {
            ObjectStreamField[] fields = desc.fields;
            for (int i = 0; i < fields.length; i++) {
                ObjectStreamField f = fields[i];
                if (f.getName().equals(name) && matches(f, typeCode)) return f.getOffset();
            }
            ObjectStreamClass local = desc.localDesc;
            if (local != null) {
                fields = local.fields;
                for (int i = 0; i < fields.length; i++) {
                    ObjectStreamField f = fields[i];
                    if (f.getName().equals(name) && matches(f, typeCode)) return -1;
                }
            }
            throw new IllegalArgumentException("no such field " + name + " with type "
                    + ObjectOutputStream.typeName(typeCode));
        }

        private boolean matches(ObjectStreamField f, char typeCode) {
            return typeCode == 0 || (typeCode == 'L' ? !f.isPrimitive() : f.getTypeCode() == typeCode);
        }

        private long bits(String name, char typeCode, int size, long val) {
            int at = offset(name, typeCode);
            if (at < 0) return val;
            long v = 0;
            for (int i = 0; i < size; i++) v = (v << 8) | (primVals[at + i] & 0xFF);
            return v;
        }

        public boolean defaulted(String name) {
            return offset(name, (char) 0) < 0;
        }

        public boolean get(String name, boolean val) {
            return bits(name, 'Z', 1, val ? 1 : 0) != 0;
        }

        public byte get(String name, byte val) {
            return (byte) bits(name, 'B', 1, val);
        }

        public char get(String name, char val) {
            return (char) bits(name, 'C', 2, val);
        }

        public short get(String name, short val) {
            return (short) bits(name, 'S', 2, val);
        }

        public int get(String name, int val) {
            return (int) bits(name, 'I', 4, val);
        }

        public long get(String name, long val) {
            return bits(name, 'J', 8, val);
        }

        public float get(String name, float val) {
            int at = offset(name, 'F');
            return at < 0 ? val : Float.intBitsToFloat((int) bits(name, 'F', 4, 0));
        }

        public double get(String name, double val) {
            int at = offset(name, 'D');
            return at < 0 ? val : Double.longBitsToDouble(bits(name, 'D', 8, 0));
        }

        public Object get(String name, Object val) {
            int at = offset(name, 'L');
            return at < 0 ? val : objVals[at];
        }
    }

    // ---------------------------------------------------------------------------------
    // The bytes: tags and raw data from the stream, block data in block data mode.

    private int rawRead() throws IOException {
        if (peeked >= 0) {
            int v = peeked;
            peeked = -1;
            return v;
        }
        return in.read();
    }

    private int rawPeek() throws IOException {
        if (peeked < 0) peeked = in.read();
        return peeked;
    }

    private void rawReadFully(byte[] b, int off, int len) throws IOException {
        if (len > 0 && peeked >= 0) {
            b[off++] = (byte) peeked;
            peeked = -1;
            len--;
        }
        while (len > 0) {
            int n = in.read(b, off, len);
            if (n < 0) throw new EOFException();
            off += n;
            len -= n;
        }
    }

    private byte peekTag() throws IOException {
        int v = rawPeek();
        if (v < 0) throw new EOFException();
        return (byte) v;
    }

    private byte readTag() throws IOException {
        int v = rawRead();
        if (v < 0) throw new EOFException();
        return (byte) v;
    }

    private boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) return mode;
        if (mode) {
            pos = 0;
            end = 0;
            unread = 0;
        } else if (pos < end || unread > 0) {
            throw new IllegalStateException("unread block data");
        }
        blockMode = mode;
        return !mode;
    }

    private int currentBlockRemaining() {
        return blockMode ? (end - pos) + unread : 0;
    }

    // Makes block bytes available: the rest of the current block, or the next block when the
    // stream goes on with one. False at the end of the block data.
    private boolean refill() throws IOException {
        while (unread == 0) {
            int tc = rawPeek();
            if (tc == TC_BLOCKDATA) {
                rawRead();
                int length = rawRead();
                if (length < 0) throw new StreamCorruptedException("unexpected EOF in middle of data block");
                unread = length;
            } else if (tc == TC_BLOCKDATALONG) {
                rawRead();
                rawReadFully(scratch, 0, 4);
                int length = ((scratch[0] & 0xFF) << 24) | ((scratch[1] & 0xFF) << 16) | ((scratch[2] & 0xFF) << 8)
                        | (scratch[3] & 0xFF);
                if (length < 0) throw new StreamCorruptedException("illegal block data header length: " + length);
                unread = length;
            } else if (tc == TC_RESET) {
                rawRead();
                handleReset();
            } else {
                return false;
            }
        }
        int n = Math.min(unread, MAX_BLOCK);
        rawReadFully(buf, 0, n);
        pos = 0;
        end = n;
        unread -= n;
        return true;
    }

    private void skipBlockData() throws IOException {
        if (!blockMode) return;
        pos = end;
        while (refill()) pos = end;
    }

    private int next() throws IOException {
        if (blockMode) {
            if (pos == end && !refill()) throw new EOFException();
            return buf[pos++] & 0xFF;
        }
        int v = rawRead();
        if (v < 0) throw new EOFException();
        return v;
    }

    // n bytes (at most 8) into scratch.
    private byte[] fill(int n) throws IOException {
        if (blockMode) {
            if (end - pos >= n) {
                System.arraycopy(buf, pos, scratch, 0, n);
                pos += n;
            } else {
                for (int i = 0; i < n; i++) scratch[i] = (byte) next();
            }
        } else {
            rawReadFully(scratch, 0, n);
        }
        return scratch;
    }

    public int read() throws IOException {
        if (blockMode) {
            if (pos == end && !refill()) return -1;
            return buf[pos++] & 0xFF;
        }
        return rawRead();
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) throw new NullPointerException();
        if (off < 0 || len < 0 || off > b.length - len) throw new IndexOutOfBoundsException();
        if (len == 0) return 0;
        if (blockMode) {
            if (pos == end && !refill()) return -1;
            int n = Math.min(len, end - pos);
            System.arraycopy(buf, pos, b, off, n);
            pos += n;
            return n;
        }
        if (peeked >= 0) {
            b[off] = (byte) rawRead();
            return 1;
        }
        return in.read(b, off, len);
    }

    public int available() throws IOException {
        return blockMode ? end - pos : 0;
    }

    public void close() throws IOException {
        closed = true;
        if (in != null) in.close();
    }

    public boolean readBoolean() throws IOException {
        return next() != 0;
    }

    public byte readByte() throws IOException {
        return (byte) next();
    }

    public int readUnsignedByte() throws IOException {
        return next();
    }

    public char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public int readUnsignedShort() throws IOException {
        byte[] b = fill(2);
        return ((b[0] & 0xFF) << 8) | (b[1] & 0xFF);
    }

    public int readInt() throws IOException {
        if (blockMode && end - pos >= 4) {
            byte[] b = buf;
            int p = pos;
            pos = p + 4;
            return ((b[p] & 0xFF) << 24) | ((b[p + 1] & 0xFF) << 16) | ((b[p + 2] & 0xFF) << 8) | (b[p + 3] & 0xFF);
        }
        byte[] b = fill(4);
        return ((b[0] & 0xFF) << 24) | ((b[1] & 0xFF) << 16) | ((b[2] & 0xFF) << 8) | (b[3] & 0xFF);
    }

    public long readLong() throws IOException {
        long high = readInt();
        return (high << 32) | (readInt() & 0xFFFFFFFFL);
    }

    public float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    public void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public void readFully(byte[] b, int off, int len) throws IOException {
        if (b == null) throw new NullPointerException();
        if (off < 0 || len < 0 || off > b.length - len) throw new IndexOutOfBoundsException();
        if (!blockMode) {
            rawReadFully(b, off, len);
            return;
        }
        while (len > 0) {
            int n = read(b, off, len);
            if (n < 0) throw new EOFException();
            off += n;
            len -= n;
        }
    }

    public int skipBytes(int len) throws IOException {
        int skipped = 0;
        while (skipped < len) {
            if (blockMode) {
                if (pos == end && !refill()) break;
                int n = Math.min(len - skipped, end - pos);
                pos += n;
                skipped += n;
            } else {
                if (rawRead() < 0) break;
                skipped++;
            }
        }
        return skipped;
    }

    public String readLine() throws IOException {
        StringBuilder line = new StringBuilder();
        int c = read();
        if (c < 0) return null;
        while (c >= 0 && c != '\n') {
            if (c == '\r') {
                int d = blockMode ? (pos < end ? buf[pos] & 0xFF : -1) : rawPeek();
                if (d == '\n') read();
                break;
            }
            line.append((char) c);
            c = read();
        }
        return line.toString();
    }

    public String readUTF() throws IOException {
        return readUTFBody(readUnsignedShort());
    }

    // Modified UTF-8 of length bytes, decoded as it arrives (the length is not trusted).
    private String readUTFBody(long length) throws IOException {
        if (length < 0) throw new StreamCorruptedException("invalid string length");
        StringBuilder text = new StringBuilder((int) Math.min(length, 256));
        long left = length;
        while (left > 0) {
            int a = next();
            left--;
            if (a < 0x80) {
                text.append((char) a);
            } else if ((a & 0xE0) == 0xC0) {
                if (left < 1) throw new UTFDataFormatException();
                int b = next();
                left--;
                if ((b & 0xC0) != 0x80) throw new UTFDataFormatException();
                text.append((char) (((a & 0x1F) << 6) | (b & 0x3F)));
            } else if ((a & 0xF0) == 0xE0) {
                if (left < 2) throw new UTFDataFormatException();
                int b = next();
                int c = next();
                left -= 2;
                if ((b & 0xC0) != 0x80 || (c & 0xC0) != 0x80) throw new UTFDataFormatException();
                text.append((char) (((a & 0x0F) << 12) | ((b & 0x3F) << 6) | (c & 0x3F)));
            } else {
                throw new UTFDataFormatException();
            }
        }
        return text.toString();
    }

    // ---------------------------------------------------------------------------------
    // Natives and their helpers for ObjectStreamClass

    static int fieldCountOf(Class<?> cl) {
        return getFieldCount(cl);
    }

    static Field fieldOf(Class<?> cl, int index) {
        return getFieldIndex(cl, index);
    }

    private static native Object allocateObject(Class<?> cl, Class<?> initClass) throws InstantiationException,
            IllegalAccessException;

    private static native Object allocateArray(Class<?> cl, int length) throws InvalidClassException;

    private native boolean invokeObjectReader(Object obj, Class<?> cl) throws InvocationTargetException;

    private static native ClassLoader getUserClassLoaderOnStack();

    private static native int getFieldCount(Class<?> cl);

    private static native Field getFieldIndex(Class<?> cl, int index);

    private static native void field_setBoolean(Object obj, Class<?> cl, int index, boolean value);

    private static native void field_setByte(Object obj, Class<?> cl, int index, byte value);

    private static native void field_setChar(Object obj, Class<?> cl, int index, char value);

    private static native void field_setShort(Object obj, Class<?> cl, int index, short value);

    private static native void field_setInt(Object obj, Class<?> cl, int index, int value);

    private static native void field_setLong(Object obj, Class<?> cl, int index, long value);

    private static native void field_setFloat(Object obj, Class<?> cl, int index, float value);

    private static native void field_setDouble(Object obj, Class<?> cl, int index, double value);

    private static native void field_set(Object obj, Class<?> cl, int index, Object value);

    private native Object nativeReadResolve(Object obj) throws ObjectStreamException;
}
