// expected: vm
// The serialization natives called directly: class facts, the default-UID hash, allocation
// with the first non-serializable class's constructor, checked field stores and the hooks.
import java.io.*;
import java.lang.reflect.*;
import java.util.*;

public class SerialNatives {
    static class WithUid implements Serializable {
        static final long serialVersionUID = 42L;
    }

    static class NoUid implements Serializable {
        int x;
    }

    static class Sig implements Serializable {
        private static int privateStatic;
        private transient int privateTransient;
        private int privateInstance;
        static int packageStatic;
        transient int packageTransient;
    }

    static class Persistent implements Serializable {
        private static final ObjectStreamField[] serialPersistentFields = {new ObjectStreamField("v", Integer.TYPE)};
        int v;
    }

    enum E { A }

    public static class Ext implements Externalizable {
        int q;

        public Ext() {
        }

        public void writeExternal(ObjectOutput out) {
        }

        public void readExternal(ObjectInput in) {
        }
    }

    static class Plain {
        int made;

        Plain() {
            made = 7;
        }
    }

    static class Child extends Plain implements Serializable {
        transient int initial = 5;
        int i;
        long l;
        String s;
        static int counter;

        Child() {
            initial = 6;
        }
    }

    static class Hidden {
        private Hidden() {
        }
    }

    static class HiddenChild extends Hidden implements Serializable {
        HiddenChild() {
        }
    }

    static class Guarded {
        protected Guarded() {
        }
    }

    static class GuardedChild extends Guarded implements Serializable {
    }

    static class Reader implements Serializable {
        private void readObject(ObjectInputStream in) {
        }
    }

    static class InheritsReader extends Reader {
    }

    static Method method(Class<?> owner, String name, Class<?>... types) throws Exception {
        Method m = owner.getDeclaredMethod(name, types);
        m.setAccessible(true);
        return m;
    }

    static Object call(Method m, Object receiver, Object... args) {
        try {
            return m.invoke(receiver, args);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            System.out.println("  " + m.getName() + " threw " + cause.getClass().getName() + ": " + cause.getMessage());
            return "thrown";
        } catch (Exception e) {
            System.out.println("  " + m.getName() + " failed " + e);
            return "failed";
        }
    }

    static int index(Class<?> cl, String name) throws Exception {
        Method count = method(ObjectInputStream.class, "getFieldCount", Class.class);
        Method field = method(ObjectInputStream.class, "getFieldIndex", Class.class, Integer.TYPE);
        int n = (Integer) count.invoke(null, cl);
        for (int i = 0; i < n; i++) {
            if (((Field) field.invoke(null, cl, i)).getName().equals(name)) return i;
        }
        return -1;
    }

    static String names(Object fields) {
        ObjectStreamField[] list = (ObjectStreamField[]) fields;
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < list.length; i++) {
            text.append(list[i].getName()).append(':').append(list[i].getTypeCode()).append(' ');
        }
        return text.toString().trim();
    }

    public static void main(String[] args) throws Exception {
        Class<?> osc = ObjectStreamClass.class;
        Method getSUID = method(osc, "getSUID", Class.class);
        Method hasSUID = method(osc, "hasSUID", Class.class);
        System.out.println("getSUID WithUid " + call(getSUID, null, WithUid.class) + " hasSUID "
                + call(hasSUID, null, WithUid.class));
        System.out.println("getSUID NoUid " + call(getSUID, null, NoUid.class) + " hasSUID "
                + call(hasSUID, null, NoUid.class));
        call(getSUID, null, (Object) null);

        Method calcHash = method(osc, "calcHash", byte[].class);
        System.out.println("calcHash empty " + Long.toHexString((Long) call(calcHash, null, new byte[0])));
        System.out.println("calcHash abc " + Long.toHexString((Long) call(calcHash, null, "abc".getBytes())));

        Method sigFields = method(osc, "getSigFields", Class.class);
        System.out.println("getSigFields Sig: " + names(call(sigFields, null, Sig.class)));
        System.out.println("getSigFields int[]: " + names(call(sigFields, null, int[].class)));
        Method allFields = method(osc, "getAllFields", Class.class);
        Field declared = Persistent.class.getDeclaredField("serialPersistentFields");
        declared.setAccessible(true);
        System.out.println("getAllFields Persistent is the declared array "
                + (call(allFields, null, Persistent.class) == declared.get(null)));
        System.out.println("getAllFields Sig: " + names(call(allFields, null, Sig.class)));
        System.out.println("getAllFields enum: [" + names(call(allFields, null, E.class)) + "] Externalizable: ["
                + names(call(allFields, null, Ext.class)) + "]");
        Method sigConstructors = method(osc, "getSigConstructors", Class.class);
        ObjectStreamField[] constructors = (ObjectStreamField[]) call(sigConstructors, null, Child.class);
        System.out.println("getSigConstructors Child: " + constructors.length + " " + constructors[0].getName() + " "
                + constructors[0].getTypeString() + " " + constructors[0].isPrimitive());

        Method allocate = method(ObjectInputStream.class, "allocateObject", Class.class, Class.class);
        Child child = (Child) call(allocate, null, Child.class, Plain.class);
        System.out.println("allocateObject Child: made " + child.made + " initial " + child.initial);
        System.out.println("allocateObject GuardedChild: " + call(allocate, null, GuardedChild.class, Guarded.class)
                .getClass().getName());
        call(allocate, null, HiddenChild.class, Hidden.class);
        call(allocate, null, Child.class, String.class);
        call(allocate, null, Plain.class, null);
        call(allocate, null, Serializable.class, Object.class);

        Method allocateArray = method(ObjectInputStream.class, "allocateArray", Class.class, Integer.TYPE);
        System.out.println("allocateArray int[] 3: " + Arrays.toString((int[]) call(allocateArray, null, int[].class, 3)));
        call(allocateArray, null, String.class, 3);
        call(allocateArray, null, int[].class, -1);

        int i = index(Child.class, "i");
        int l = index(Child.class, "l");
        int s = index(Child.class, "s");
        int counter = index(Child.class, "counter");
        Method setInt = method(ObjectInputStream.class, "field_setInt", Object.class, Class.class, Integer.TYPE,
                Integer.TYPE);
        Method setLong = method(ObjectInputStream.class, "field_setLong", Object.class, Class.class, Integer.TYPE,
                Long.TYPE);
        Method set = method(ObjectInputStream.class, "field_set", Object.class, Class.class, Integer.TYPE,
                Object.class);
        call(setInt, null, child, Child.class, i, 41);
        call(setLong, null, child, Child.class, l, -9L);
        call(set, null, child, Child.class, s, "text");
        System.out.println("stored " + child.i + " " + child.l + " " + child.s);
        System.out.println("bad stores:");
        call(setInt, null, child, Child.class, 1000, 1);
        call(setInt, null, child, Child.class, -1, 1);
        call(setInt, null, child, Child.class, l, 1);
        call(setInt, null, child, Child.class, counter, 1);
        call(setInt, null, new NoUid(), Child.class, i, 1);
        call(setInt, null, null, Child.class, i, 1);
        call(set, null, child, Child.class, s, Integer.valueOf(3));
        call(set, null, child, Child.class, i, "text");
        System.out.println("after bad stores " + child.i + " " + child.l + " " + child.s + " " + Child.counter);
        call(method(ObjectInputStream.class, "getFieldIndex", Class.class, Integer.TYPE), null, Child.class, 99);

        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(new byte[] {(byte) 0xac, (byte) 0xed, 0,
            5}));
        Method reader = method(ObjectInputStream.class, "invokeObjectReader", Object.class, Class.class);
        System.out.println("invokeObjectReader inherited " + call(reader, in, new InheritsReader(),
                InheritsReader.class));
        System.out.println("invokeObjectReader declared " + call(reader, in, new Reader(), Reader.class));
        Method resolve = method(ObjectInputStream.class, "nativeReadResolve", Object.class);
        Object plain = new NoUid();
        System.out.println("nativeReadResolve same " + (call(resolve, in, plain) == plain));

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.flush();
        int before = bytes.size();
        Method write = method(ObjectOutputStream.class, "writeFieldsNative", Object.class, Class.class, int[].class);
        call(write, out, child, Child.class, new int[0]);
        out.flush();
        System.out.println("writeFieldsNative nothing: " + (bytes.size() - before));
        call(write, out, child, Child.class, new int[] {i, l});
        out.flush();
        System.out.println("writeFieldsNative i, l: " + (bytes.size() - before));
        call(write, out, child, Child.class, new int[] {500});
        call(write, out, new NoUid(), Child.class, new int[] {i});
    }
}
