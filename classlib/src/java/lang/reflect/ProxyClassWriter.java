/*
 * Writes the class file of a proxy class (version 50): a public final subclass of Proxy with
 * the constructor (InvocationHandler) and one public final method per proxied method. Each
 * method body is straight-line code (no branches, so no stack map is needed): the receiver,
 * the method's index and an Object[] of the boxed arguments go to Proxy.dispatch, whose answer
 * is unboxed or cast to the return type.
 */
package java.lang.reflect;

import java.util.Hashtable;

final class ProxyClassWriter {
    private static final String PROXY = "java/lang/reflect/Proxy";

    private final String name;
    private final Class<?>[] interfaces;
    private final Method[] methods;

    // Constant pool: entries as bytes, and their indexes by a key naming them.
    private final Bytes pool = new Bytes();
    private final Hashtable<String, Integer> indexes = new Hashtable<String, Integer>();
    private int poolCount = 1;

    ProxyClassWriter(String name, Class<?>[] interfaces, Method[] methods) {
        this.name = name;
        this.interfaces = interfaces;
        this.methods = methods;
    }

    byte[] toByteArray() {
        Bytes body = new Bytes();
        body.u2(0x0011);  // public final
        body.u2(classRef(name));
        body.u2(classRef(PROXY));
        body.u2(interfaces.length);
        for (int i = 0; i < interfaces.length; i++) {
            body.u2(classRef(interfaces[i].getName().replace('.', '/')));
        }
        body.u2(0);  // fields
        body.u2(1 + methods.length);
        writeConstructor(body);
        for (int i = 0; i < methods.length; i++) {
            writeMethod(body, i, methods[i]);
        }
        body.u2(0);  // class attributes

        Bytes out = new Bytes();
        out.u4(0xCAFEBABE);
        out.u2(0);
        out.u2(50);
        out.u2(poolCount);
        out.append(pool);
        out.append(body);
        return out.toByteArray();
    }

    private void writeConstructor(Bytes body) {
        Bytes code = new Bytes();
        code.u1(0x2A);  // aload_0
        code.u1(0x2B);  // aload_1
        code.u1(0xB7);  // invokespecial
        code.u2(methodRef(PROXY, "<init>", "(Ljava/lang/reflect/InvocationHandler;)V"));
        code.u1(0xB1);  // return
        writeMember(body, 0x0001, "<init>", "(Ljava/lang/reflect/InvocationHandler;)V", code, 2, 2);
    }

    private void writeMethod(Bytes body, int index, Method method) {
        Class<?>[] parameters = method.getParameterTypes();
        Class<?> result = method.getReturnType();
        StringBuilder descriptor = new StringBuilder("(");
        for (int i = 0; i < parameters.length; i++) {
            descriptor.append(descriptorOf(parameters[i]));
        }
        descriptor.append(')').append(descriptorOf(result));

        Bytes code = new Bytes();
        code.u1(0x2A);  // aload_0
        code.u1(0x11);  // sipush index
        code.u2(index);
        if (parameters.length == 0) {
            code.u1(0x01);  // aconst_null
        } else {
            code.u1(0x11);  // sipush length
            code.u2(parameters.length);
            code.u1(0xBD);  // anewarray Object
            code.u2(classRef("java/lang/Object"));
            int slot = 1;
            for (int i = 0; i < parameters.length; i++) {
                Class<?> type = parameters[i];
                code.u1(0x59);  // dup
                code.u1(0x11);  // sipush i
                code.u2(i);
                code.u1(loadOpcode(type));
                code.u1(slot);
                slot += type == long.class || type == double.class ? 2 : 1;
                if (type.isPrimitive()) {
                    code.u1(0xB8);  // invokestatic box
                    code.u2(methodRef(PROXY, "box", "(" + descriptorOf(type) + ")Ljava/lang/Object;"));
                }
                code.u1(0x53);  // aastore
            }
        }
        code.u1(0xB8);  // invokestatic dispatch
        code.u2(methodRef(PROXY, "dispatch", "(Ljava/lang/reflect/Proxy;I[Ljava/lang/Object;)Ljava/lang/Object;"));
        if (result == void.class) {
            code.u1(0x57);  // pop
            code.u1(0xB1);  // return
        } else if (result.isPrimitive()) {
            String letter = descriptorOf(result);
            code.u1(0xB8);  // invokestatic unbox
            code.u2(methodRef(PROXY, "unbox" + letter, "(Ljava/lang/Object;)" + letter));
            code.u1(returnOpcode(result));
        } else {
            code.u1(0xC0);  // checkcast
            code.u2(classRef(result.isArray() ? descriptorOf(result) : result.getName().replace('.', '/')));
            code.u1(0xB0);  // areturn
        }
        int locals = 1;
        for (int i = 0; i < parameters.length; i++) {
            locals += parameters[i] == long.class || parameters[i] == double.class ? 2 : 1;
        }
        writeMember(body, 0x0011, method.getName(), descriptor.toString(), code, 8, locals);
    }

    private void writeMember(Bytes body, int access, String memberName, String descriptor, Bytes code,
            int maxStack, int maxLocals) {
        body.u2(access);
        body.u2(utf8(memberName));
        body.u2(utf8(descriptor));
        body.u2(1);  // attributes: Code
        body.u2(utf8("Code"));
        body.u4(12 + code.size());
        body.u2(maxStack);
        body.u2(maxLocals);
        body.u4(code.size());
        body.append(code);
        body.u2(0);  // exception table
        body.u2(0);  // code attributes
    }

    private static int loadOpcode(Class<?> type) {
        if (type == long.class) {
            return 0x16;  // lload
        }
        if (type == float.class) {
            return 0x17;  // fload
        }
        if (type == double.class) {
            return 0x18;  // dload
        }
        return type.isPrimitive() ? 0x15 : 0x19;  // iload, aload
    }

    private static int returnOpcode(Class<?> type) {
        if (type == long.class) {
            return 0xAD;  // lreturn
        }
        if (type == float.class) {
            return 0xAE;  // freturn
        }
        if (type == double.class) {
            return 0xAF;  // dreturn
        }
        return 0xAC;  // ireturn
    }

    static String descriptorOf(Class<?> type) {
        if (type.isArray()) {
            return type.getName().replace('.', '/');
        }
        if (!type.isPrimitive()) {
            return "L" + type.getName().replace('.', '/') + ";";
        }
        if (type == int.class) {
            return "I";
        }
        if (type == long.class) {
            return "J";
        }
        if (type == boolean.class) {
            return "Z";
        }
        if (type == byte.class) {
            return "B";
        }
        if (type == char.class) {
            return "C";
        }
        if (type == short.class) {
            return "S";
        }
        if (type == float.class) {
            return "F";
        }
        if (type == double.class) {
            return "D";
        }
        return "V";
    }

    // Constant pool entries, each made once.

    private int utf8(String text) {
        String key = "U" + text;
        Integer known = indexes.get(key);
        if (known != null) {
            return known.intValue();
        }
        Bytes encoded = new Bytes();
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= 1 && c <= 0x7F) {
                encoded.u1(c);
            } else if (c <= 0x7FF) {
                encoded.u1(0xC0 | (c >> 6));
                encoded.u1(0x80 | (c & 0x3F));
            } else {
                encoded.u1(0xE0 | (c >> 12));
                encoded.u1(0x80 | ((c >> 6) & 0x3F));
                encoded.u1(0x80 | (c & 0x3F));
            }
        }
        pool.u1(1);
        pool.u2(encoded.size());
        pool.append(encoded);
        return remember(key);
    }

    private int classRef(String className) {
        String key = "C" + className;
        Integer known = indexes.get(key);
        if (known != null) {
            return known.intValue();
        }
        int nameIndex = utf8(className);
        pool.u1(7);
        pool.u2(nameIndex);
        return remember(key);
    }

    private int methodRef(String owner, String memberName, String descriptor) {
        String key = "M" + owner + "." + memberName + descriptor;
        Integer known = indexes.get(key);
        if (known != null) {
            return known.intValue();
        }
        int ownerIndex = classRef(owner);
        int nameIndex = utf8(memberName);
        int typeIndex = utf8(descriptor);
        String nameAndTypeKey = "N" + memberName + descriptor;
        Integer nameAndType = indexes.get(nameAndTypeKey);
        if (nameAndType == null) {
            pool.u1(12);
            pool.u2(nameIndex);
            pool.u2(typeIndex);
            nameAndType = Integer.valueOf(remember(nameAndTypeKey));
        }
        pool.u1(10);
        pool.u2(ownerIndex);
        pool.u2(nameAndType.intValue());
        return remember(key);
    }

    private int remember(String key) {
        int index = poolCount++;
        indexes.put(key, Integer.valueOf(index));
        return index;
    }

    /** A growing byte buffer, big-endian. */
    static final class Bytes {
        private byte[] data = new byte[256];
        private int size;

        void u1(int value) {
            if (size == data.length) {
                byte[] larger = new byte[size * 2];
                System.arraycopy(data, 0, larger, 0, size);
                data = larger;
            }
            data[size++] = (byte) value;
        }

        void u2(int value) {
            u1(value >> 8);
            u1(value);
        }

        void u4(int value) {
            u2(value >> 16);
            u2(value);
        }

        void append(Bytes other) {
            for (int i = 0; i < other.size; i++) {
                u1(other.data[i]);
            }
        }

        int size() {
            return size;
        }

        byte[] toByteArray() {
            byte[] copy = new byte[size];
            System.arraycopy(data, 0, copy, 0, size);
            return copy;
        }
    }
}
