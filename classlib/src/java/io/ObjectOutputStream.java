/*
 * Writes primitive data and graphs of objects in the object serialization stream format.
 * Primitive data written by the program goes into block data records of up to 1024 bytes;
 * the stream's own records (objects, descriptors, default field values) are written with block
 * data off. Every object, string, array, enum and descriptor gets a handle the first time;
 * later writes refer to it.
 */
package java.io;

import java.lang.reflect.InvocationTargetException;

public class ObjectOutputStream extends OutputStream implements ObjectOutput, ObjectStreamConstants {
    private static final int MAX_BLOCK = 1024;

    private final OutputStream out;
    private final boolean enableOverride;
    private final byte[] buf = new byte[MAX_BLOCK];
    private int pos;
    private boolean blockMode;
    private final byte[] header = new byte[5];
    private final HandleTable handles = new HandleTable();
    private final HandleTable subs = new HandleTable();  // replaced objects
    private Object[] subValues = new Object[16];
    private int protocol = PROTOCOL_VERSION_2;
    private int depth;
    private boolean enableReplace;

    // The class whose writeObject runs: its object, descriptor and PutField.
    private Object curObj;
    private ObjectStreamClass curDesc;
    private PutFieldImpl curPut;

    public ObjectOutputStream(OutputStream out) throws IOException {
        if (out == null) throw new NullPointerException();
        this.out = out;
        this.enableOverride = false;
        writeStreamHeader();
        setBlockDataMode(true);
    }

    protected ObjectOutputStream() throws IOException, SecurityException {
        this.out = null;
        this.enableOverride = true;
    }

    public void useProtocolVersion(int version) throws IOException {
        if (handles.size() != 0) throw new IllegalStateException("stream non-empty");
        if (version != PROTOCOL_VERSION_1 && version != PROTOCOL_VERSION_2) {
            throw new IllegalArgumentException("unknown version: " + version);
        }
        protocol = version;
    }

    protected void writeStreamHeader() throws IOException {
        writeShort(STREAM_MAGIC);
        writeShort(STREAM_VERSION);
    }

    // ---------------------------------------------------------------------------------
    // Objects

    public final void writeObject(Object obj) throws IOException {
        if (enableOverride) {
            writeObjectOverride(obj);
            return;
        }
        try {
            writeObject0(obj, false);
        } catch (IOException ex) {
            if (depth == 0) writeFatalException(ex);
            throw ex;
        }
    }

    protected void writeObjectOverride(Object obj) throws IOException {
    }

    public void writeUnshared(Object obj) throws IOException {
        try {
            writeObject0(obj, true);
        } catch (IOException ex) {
            if (depth == 0) writeFatalException(ex);
            throw ex;
        }
    }

    public void defaultWriteObject() throws IOException {
        if (curObj == null || curDesc == null) throw new NotActiveException("not in call to writeObject");
        boolean oldMode = setBlockDataMode(false);
        defaultWriteFields(curObj, curDesc);
        setBlockDataMode(oldMode);
    }

    public ObjectOutputStream.PutField putFields() throws IOException {
        if (curPut == null) {
            if (curObj == null || curDesc == null) throw new NotActiveException("not in call to writeObject");
            curPut = new PutFieldImpl(curDesc);
        }
        return curPut;
    }

    public void writeFields() throws IOException {
        if (curPut == null) throw new NotActiveException("no current PutField object");
        boolean oldMode = setBlockDataMode(false);
        curPut.writeFields();
        setBlockDataMode(oldMode);
    }

    public void reset() throws IOException {
        if (depth != 0) throw new IOException("stream active");
        setBlockDataMode(false);
        writeByte(TC_RESET);
        clear();
        setBlockDataMode(true);
    }

    protected void annotateClass(Class<?> cl) throws IOException {
    }

    protected void annotateProxyClass(Class<?> cl) throws IOException {
    }

    protected Object replaceObject(Object obj) throws IOException {
        return obj;
    }

    protected boolean enableReplaceObject(boolean enable) throws SecurityException {
        boolean old = enableReplace;
        enableReplace = enable;
        return old;
    }

    protected void writeClassDescriptor(ObjectStreamClass desc) throws IOException {
        writeNonProxy(desc);
    }

    private void clear() {
        handles.clear();
        subs.clear();
    }

    // Null, a back reference, a Class or a class descriptor: written without a descriptor of
    // the object's own class; false for anything else.
    private boolean writeWithoutDescriptor(Object obj, boolean unshared) throws IOException {
        int h;
        if (obj == null) {
            writeByte(TC_NULL);
        } else if (!unshared && (h = handles.lookup(obj)) != -1) {
            writeHandle(h);
        } else if (obj instanceof Class) {
            writeClass((Class<?>) obj, unshared);
        } else if (obj instanceof ObjectStreamClass) {
            writeClassDesc((ObjectStreamClass) obj, unshared);
        } else {
            return false;
        }
        return true;
    }

    private void writeObject0(Object obj, boolean unshared) throws IOException {
        boolean oldMode = setBlockDataMode(false);
        depth++;
        try {
            obj = substitute(obj);
            if (writeWithoutDescriptor(obj, unshared)) return;
            Object orig = obj;
            Class<?> cl = obj.getClass();
            ObjectStreamClass desc;
            for (;;) {
                desc = ObjectStreamClass.lookup(cl, true);
                if (!desc.serializable || desc.isEnum) break;
                Object rep = replaceByHook(obj);
                if (rep == obj) break;
                obj = rep;
                if (obj == null || obj.getClass() == cl) break;
                cl = obj.getClass();
            }
            if (obj != null && obj.getClass() != desc.cl) {
                cl = obj.getClass();
                desc = ObjectStreamClass.lookup(cl, true);
            }
            if (enableReplace && obj != null) {
                Object rep = replaceObject(obj);
                if (rep != obj && rep != null) {
                    cl = rep.getClass();
                    desc = ObjectStreamClass.lookup(cl, true);
                }
                obj = rep;
            }
            if (obj != orig) {
                addSubstitute(orig, obj);
                if (writeWithoutDescriptor(obj, unshared)) return;
            }
            if (obj instanceof String) {
                writeString((String) obj, unshared);
            } else if (cl.isArray()) {
                writeArray(obj, desc, unshared);
            } else if (obj instanceof Enum) {
                writeEnum((Enum<?>) obj, desc, unshared);
            } else if (obj instanceof Serializable) {
                writeOrdinaryObject(obj, desc, unshared);
            } else {
                throw new NotSerializableException(cl.getName());
            }
        } finally {
            depth--;
            setBlockDataMode(oldMode);
        }
    }

    private Object replaceByHook(Object obj) throws IOException {
        try {
            return nativeReplaceObject(obj);
        } catch (InvocationTargetException e) {
            throw unwrap(e);
        }
    }

    static IOException unwrap(InvocationTargetException e) {
        Throwable cause = e.getCause();
        if (cause instanceof IOException) return (IOException) cause;
        if (cause instanceof RuntimeException) throw (RuntimeException) cause;
        if (cause instanceof Error) throw (Error) cause;
        IOException wrapped = new IOException(String.valueOf(cause));
        wrapped.initCause(cause);
        return wrapped;
    }

    private Object substitute(Object obj) {
        if (obj == null || subs.size() == 0) return obj;
        int h = subs.lookup(obj);
        return h == -1 ? obj : subValues[h];
    }

    private void addSubstitute(Object orig, Object rep) {
        int h = subs.assign(orig);
        if (h >= subValues.length) {
            Object[] grown = new Object[subValues.length * 2];
            System.arraycopy(subValues, 0, grown, 0, subValues.length);
            subValues = grown;
        }
        subValues[h] = rep;
    }

    private void writeHandle(int handle) throws IOException {
        writeByte(TC_REFERENCE);
        writeInt(baseWireHandle + handle);
    }

    private void writeClass(Class<?> cl, boolean unshared) throws IOException {
        writeByte(TC_CLASS);
        writeClassDesc(ObjectStreamClass.lookup(cl, true), false);
        handles.assign(unshared ? null : cl);
    }

    private void writeClassDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        int h;
        if (desc == null) {
            writeByte(TC_NULL);
        } else if (!unshared && (h = handles.lookup(desc)) != -1) {
            writeHandle(h);
        } else if (desc.isProxy) {
            writeProxyDesc(desc, unshared);
        } else {
            writeNonProxyDesc(desc, unshared);
        }
    }

    private void writeProxyDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        writeByte(TC_PROXYCLASSDESC);
        handles.assign(unshared ? null : desc);
        Class<?> cl = desc.forClass();
        Class<?>[] interfaces = cl.getInterfaces();
        writeInt(interfaces.length);
        for (int i = 0; i < interfaces.length; i++) writeUTF(interfaces[i].getName());
        setBlockDataMode(true);
        annotateProxyClass(cl);
        setBlockDataMode(false);
        writeByte(TC_ENDBLOCKDATA);
        writeClassDesc(desc.superDesc, false);
    }

    private void writeNonProxyDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        writeByte(TC_CLASSDESC);
        handles.assign(unshared ? null : desc);
        if (protocol == PROTOCOL_VERSION_1) {
            writeNonProxy(desc);
        } else {
            writeClassDescriptor(desc);
        }
        setBlockDataMode(true);
        if (desc.forClass() != null) annotateClass(desc.forClass());
        setBlockDataMode(false);
        writeByte(TC_ENDBLOCKDATA);
        writeClassDesc(desc.superDesc, false);
    }

    private void writeNonProxy(ObjectStreamClass desc) throws IOException {
        writeUTF(desc.getName());
        writeLong(desc.getSerialVersionUID());
        writeByte(desc.flags(protocol));
        ObjectStreamField[] fields = desc.fields;
        writeShort(fields.length);
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            writeByte(f.getTypeCode());
            writeUTF(f.getName());
            if (!f.isPrimitive()) writeTypeString(f.getSignature());
        }
    }

    private void writeTypeString(String type) throws IOException {
        int h;
        if (type == null) {
            writeByte(TC_NULL);
        } else if ((h = handles.lookup(type)) != -1) {
            writeHandle(h);
        } else {
            writeString(type, false);
        }
    }

    private void writeString(String str, boolean unshared) throws IOException {
        handles.assign(unshared ? null : str);
        long length = utfLength(str);
        if (length <= 0xFFFF) {
            writeByte(TC_STRING);
            writeShort((int) length);
        } else {
            writeByte(TC_LONGSTRING);
            writeLong(length);
        }
        writeUTFBody(str);
    }

    private void writeArray(Object array, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeByte(TC_ARRAY);
        writeClassDesc(desc, false);
        handles.assign(unshared ? null : array);
        Class<?> type = array.getClass().getComponentType();
        if (type.isPrimitive()) {
            if (type == Integer.TYPE) {
                int[] a = (int[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeInt(a[i]);
            } else if (type == Byte.TYPE) {
                byte[] a = (byte[]) array;
                writeInt(a.length);
                write(a, 0, a.length);
            } else if (type == Long.TYPE) {
                long[] a = (long[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeLong(a[i]);
            } else if (type == Float.TYPE) {
                float[] a = (float[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeFloat(a[i]);
            } else if (type == Double.TYPE) {
                double[] a = (double[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeDouble(a[i]);
            } else if (type == Short.TYPE) {
                short[] a = (short[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeShort(a[i]);
            } else if (type == Character.TYPE) {
                char[] a = (char[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeChar(a[i]);
            } else {
                boolean[] a = (boolean[]) array;
                writeInt(a.length);
                for (int i = 0; i < a.length; i++) writeBoolean(a[i]);
            }
        } else {
            Object[] a = (Object[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeObject0(a[i], false);
        }
    }

    private void writeEnum(Enum<?> en, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeByte(TC_ENUM);
        ObjectStreamClass superDesc = desc.superDesc;
        writeClassDesc(superDesc.forClass() == Enum.class ? desc : superDesc, false);
        handles.assign(unshared ? null : en);
        writeString(en.name(), false);
    }

    private void writeOrdinaryObject(Object obj, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeByte(TC_OBJECT);
        writeClassDesc(desc, false);
        handles.assign(unshared ? null : obj);
        if (desc.externalizable && !desc.isProxy) {
            writeExternalData((Externalizable) obj);
        } else {
            writeSerialData(obj, desc);
        }
    }

    private void writeExternalData(Externalizable obj) throws IOException {
        Object savedObj = curObj;
        ObjectStreamClass savedDesc = curDesc;
        PutFieldImpl savedPut = curPut;
        curObj = null;
        curDesc = null;
        curPut = null;
        try {
            if (protocol == PROTOCOL_VERSION_1) {
                obj.writeExternal(this);
            } else {
                setBlockDataMode(true);
                obj.writeExternal(this);
                setBlockDataMode(false);
                writeByte(TC_ENDBLOCKDATA);
            }
        } finally {
            curObj = savedObj;
            curDesc = savedDesc;
            curPut = savedPut;
        }
    }

    private void writeSerialData(Object obj, ObjectStreamClass desc) throws IOException {
        int count = 0;
        for (ObjectStreamClass d = desc; d != null; d = d.superDesc) count++;
        ObjectStreamClass[] slots = new ObjectStreamClass[count];
        for (ObjectStreamClass d = desc; d != null; d = d.superDesc) slots[--count] = d;
        for (int i = 0; i < slots.length; i++) {
            ObjectStreamClass slot = slots[i];
            if (slot.hasWriteObjectData) {
                Object savedObj = curObj;
                ObjectStreamClass savedDesc = curDesc;
                PutFieldImpl savedPut = curPut;
                curObj = obj;
                curDesc = slot;
                curPut = null;
                try {
                    setBlockDataMode(true);
                    try {
                        invokeObjectWriter(obj, slot.forClass());
                    } catch (InvocationTargetException e) {
                        throw unwrap(e);
                    }
                    setBlockDataMode(false);
                    writeByte(TC_ENDBLOCKDATA);
                } finally {
                    curObj = savedObj;
                    curDesc = savedDesc;
                    curPut = savedPut;
                }
            } else {
                defaultWriteFields(obj, slot);
            }
        }
    }

    private void defaultWriteFields(Object obj, ObjectStreamClass desc) throws IOException {
        ObjectStreamField[] fields = desc.fields;
        if (fields.length == 0) return;
        if (desc.writeSlots != null) {
            writeFieldsNative(obj, desc.forClass(), desc.writeSlots);
            return;
        }
        int[] one = new int[1];
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (f.slot >= 0) {
                one[0] = f.slot;
                writeFieldsNative(obj, desc.forClass(), one);
            } else {
                writeDefaultValue(f.getTypeCode());
            }
        }
    }

    private void writeDefaultValue(char typeCode) throws IOException {
        switch (typeCode) {
            case 'Z':
            case 'B':
                writeByte(0);
                break;
            case 'C':
            case 'S':
                writeShort(0);
                break;
            case 'I':
            case 'F':
                writeInt(0);
                break;
            case 'J':
            case 'D':
                writeLong(0);
                break;
            default:
                writeObject0(null, false);
                break;
        }
    }

    private void writeFatalException(IOException ex) throws IOException {
        clear();
        boolean oldMode = setBlockDataMode(false);
        try {
            writeByte(TC_EXCEPTION);
            writeObject0(ex, false);
            clear();
        } finally {
            setBlockDataMode(oldMode);
        }
    }

    // ---------------------------------------------------------------------------------
    // Block data and primitive data

    private boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) return mode;
        drainBuffer();
        blockMode = mode;
        return !mode;
    }

    private void drainBuffer() throws IOException {
        if (pos == 0) return;
        if (blockMode) writeBlockHeader(pos);
        out.write(buf, 0, pos);
        pos = 0;
    }

    private void writeBlockHeader(int length) throws IOException {
        if (length <= 0xFF) {
            header[0] = TC_BLOCKDATA;
            header[1] = (byte) length;
            out.write(header, 0, 2);
        } else {
            header[0] = TC_BLOCKDATALONG;
            header[1] = (byte) (length >>> 24);
            header[2] = (byte) (length >>> 16);
            header[3] = (byte) (length >>> 8);
            header[4] = (byte) length;
            out.write(header, 0, 5);
        }
    }

    protected void drain() throws IOException {
        drainBuffer();
    }

    private void put(int b) throws IOException {
        if (pos >= MAX_BLOCK) drainBuffer();
        buf[pos++] = (byte) b;
    }

    public void write(int val) throws IOException {
        put(val);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (b == null) throw new NullPointerException();
        if (off < 0 || len < 0 || off > b.length - len) throw new IndexOutOfBoundsException();
        if (!blockMode) {
            drainBuffer();
            out.write(b, off, len);
            return;
        }
        while (len > 0) {
            if (pos >= MAX_BLOCK) drainBuffer();
            int n = Math.min(len, MAX_BLOCK - pos);
            System.arraycopy(b, off, buf, pos, n);
            pos += n;
            off += n;
            len -= n;
        }
    }

    public void flush() throws IOException {
        drainBuffer();
        out.flush();
    }

    public void close() throws IOException {
        flush();
        clear();
        out.close();
    }

    public void writeBoolean(boolean val) throws IOException {
        put(val ? 1 : 0);
    }

    public void writeByte(int val) throws IOException {
        put(val);
    }

    public void writeShort(int val) throws IOException {
        if (pos + 2 <= MAX_BLOCK) {
            buf[pos] = (byte) (val >>> 8);
            buf[pos + 1] = (byte) val;
            pos += 2;
        } else {
            put(val >>> 8);
            put(val);
        }
    }

    public void writeChar(int val) throws IOException {
        writeShort(val);
    }

    public void writeInt(int val) throws IOException {
        if (pos + 4 <= MAX_BLOCK) {
            byte[] b = buf;
            int p = pos;
            b[p] = (byte) (val >>> 24);
            b[p + 1] = (byte) (val >>> 16);
            b[p + 2] = (byte) (val >>> 8);
            b[p + 3] = (byte) val;
            pos = p + 4;
        } else {
            put(val >>> 24);
            put(val >>> 16);
            put(val >>> 8);
            put(val);
        }
    }

    public void writeLong(long val) throws IOException {
        writeInt((int) (val >>> 32));
        writeInt((int) val);
    }

    public void writeFloat(float val) throws IOException {
        writeInt(Float.floatToIntBits(val));
    }

    public void writeDouble(double val) throws IOException {
        writeLong(Double.doubleToLongBits(val));
    }

    public void writeBytes(String str) throws IOException {
        int n = str.length();
        for (int i = 0; i < n; i++) put(str.charAt(i));
    }

    public void writeChars(String str) throws IOException {
        int n = str.length();
        for (int i = 0; i < n; i++) writeShort(str.charAt(i));
    }

    public void writeUTF(String str) throws IOException {
        long length = utfLength(str);
        if (length > 0xFFFF) throw new UTFDataFormatException();
        writeShort((int) length);
        writeUTFBody(str);
    }

    private static long utfLength(String str) {
        int n = str.length();
        long length = 0;
        for (int i = 0; i < n; i++) {
            char c = str.charAt(i);
            if (c >= 0x0001 && c <= 0x007F) {
                length++;
            } else if (c > 0x07FF) {
                length += 3;
            } else {
                length += 2;
            }
        }
        return length;
    }

    private void writeUTFBody(String str) throws IOException {
        int n = str.length();
        for (int i = 0; i < n; i++) {
            char c = str.charAt(i);
            if (c >= 0x0001 && c <= 0x007F) {
                put(c);
            } else if (c > 0x07FF) {
                put(0xE0 | ((c >> 12) & 0x0F));
                put(0x80 | ((c >> 6) & 0x3F));
                put(0x80 | (c & 0x3F));
            } else {
                put(0xC0 | ((c >> 6) & 0x1F));
                put(0x80 | (c & 0x3F));
            }
        }
    }

    // ---------------------------------------------------------------------------------
    // PutField

    public static abstract class PutField {
        public abstract void put(String name, boolean val);

        public abstract void put(String name, byte val);

        public abstract void put(String name, char val);

        public abstract void put(String name, short val);

        public abstract void put(String name, int val);

        public abstract void put(String name, long val);

        public abstract void put(String name, float val);

        public abstract void put(String name, double val);

        public abstract void put(String name, Object val);

        public abstract void write(ObjectOutput out) throws IOException;
    }

    private final class PutFieldImpl extends PutField {
        private final ObjectStreamClass desc;
        private final byte[] primVals;
        private final Object[] objVals;

        PutFieldImpl(ObjectStreamClass desc) {
            this.desc = desc;
            primVals = new byte[desc.primDataSize];
            objVals = new Object[desc.numObjFields];
        }

        private int offset(String name, char typeCode) {
            ObjectStreamField[] fields = desc.fields;
            for (int i = 0; i < fields.length; i++) {
                ObjectStreamField f = fields[i];
                if (!f.getName().equals(name)) continue;
                if (typeCode == 'L' ? !f.isPrimitive() : f.getTypeCode() == typeCode) return f.getOffset();
            }
            throw new IllegalArgumentException("no such field " + name + " with type " + typeName(typeCode));
        }

        private void putBits(String name, char typeCode, long bits, int size) {
            int at = offset(name, typeCode);
            for (int i = size - 1; i >= 0; i--) {
                primVals[at + i] = (byte) bits;
                bits >>>= 8;
            }
        }

        public void put(String name, boolean val) {
            putBits(name, 'Z', val ? 1 : 0, 1);
        }

        public void put(String name, byte val) {
            putBits(name, 'B', val, 1);
        }

        public void put(String name, char val) {
            putBits(name, 'C', val, 2);
        }

        public void put(String name, short val) {
            putBits(name, 'S', val, 2);
        }

        public void put(String name, int val) {
            putBits(name, 'I', val, 4);
        }

        public void put(String name, long val) {
            putBits(name, 'J', val, 8);
        }

        public void put(String name, float val) {
            putBits(name, 'F', Float.floatToIntBits(val), 4);
        }

        public void put(String name, double val) {
            putBits(name, 'D', Double.doubleToLongBits(val), 8);
        }

        public void put(String name, Object val) {
            objVals[offset(name, 'L')] = val;
        }

        public void write(ObjectOutput out) throws IOException {
            if (ObjectOutputStream.this != out) throw new IllegalArgumentException("wrong stream");
            out.write(primVals, 0, primVals.length);
            ObjectStreamField[] fields = desc.fields;
            int first = fields.length - objVals.length;
            for (int i = 0; i < objVals.length; i++) {
                if (fields[first + i].isUnshared()) throw new IOException("cannot write unshared object");
                out.writeObject(objVals[i]);
            }
        }

        void writeFields() throws IOException {
            ObjectOutputStream.this.write(primVals, 0, primVals.length);
            ObjectStreamField[] fields = desc.fields;
            int first = fields.length - objVals.length;
            for (int i = 0; i < objVals.length; i++) writeObject0(objVals[i], fields[first + i].isUnshared());
        }
    }

    static String typeName(char typeCode) {
        switch (typeCode) {
            case 'Z': return "boolean";
            case 'B': return "byte";
            case 'C': return "char";
            case 'S': return "short";
            case 'I': return "int";
            case 'J': return "long";
            case 'F': return "float";
            case 'D': return "double";
            default: return "java.lang.Object";
        }
    }

    // ---------------------------------------------------------------------------------
    // Handles: objects by identity, numbered in order of assignment.

    static final class HandleTable {
        private Object[] objects = new Object[32];
        private int[] next = new int[32];
        private int[] spine = new int[64];
        private int size;

        HandleTable() {
            java.util.Arrays.fill(spine, -1);
        }

        int size() {
            return size;
        }

        // Numbers obj (null takes a number of its own and is never found).
        int assign(Object obj) {
            if (size >= objects.length) grow();
            int h = size++;
            objects[h] = obj;
            if (obj != null) {
                int bucket = (System.identityHashCode(obj) & 0x7FFFFFFF) % spine.length;
                next[h] = spine[bucket];
                spine[bucket] = h;
            }
            return h;
        }

        int lookup(Object obj) {
            if (size == 0) return -1;
            int bucket = (System.identityHashCode(obj) & 0x7FFFFFFF) % spine.length;
            for (int h = spine[bucket]; h >= 0; h = next[h]) {
                if (objects[h] == obj) return h;
            }
            return -1;
        }

        void clear() {
            java.util.Arrays.fill(spine, -1);
            java.util.Arrays.fill(objects, 0, size, null);
            size = 0;
        }

        private void grow() {
            int capacity = objects.length * 2;
            Object[] grownObjects = new Object[capacity];
            System.arraycopy(objects, 0, grownObjects, 0, size);
            objects = grownObjects;
            next = new int[capacity];
            spine = new int[capacity * 2];
            java.util.Arrays.fill(spine, -1);
            for (int h = 0; h < size; h++) {
                Object obj = objects[h];
                if (obj == null) continue;
                int bucket = (System.identityHashCode(obj) & 0x7FFFFFFF) % spine.length;
                next[h] = spine[bucket];
                spine[bucket] = h;
            }
        }
    }

    private native void writeFieldsNative(Object obj, Class<?> cl, int[] slots) throws IOException;

    private native boolean invokeObjectWriter(Object obj, Class<?> cl) throws InvocationTargetException;

    private native Object nativeReplaceObject(Object obj) throws InvocationTargetException;
}
