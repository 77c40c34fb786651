// The stream's failures and its less common records, against the host: a class that cannot be
// serialized (and the aborted stream read back), wrong headers, changed UIDs, missing classes,
// missing constructors, primitive data where an object stands, resets, unshared objects, long
// strings and block data of more than one record.
import java.io.*;
import java.util.*;

public class SerializationErrors {
    static class Opaque {
        int v = 1;
    }

    static class Holder implements Serializable {
        int id = 3;
        Object payload;
    }

    static class NoDefault {
        NoDefault(int x) {
        }
    }

    static class Orphan extends NoDefault implements Serializable {
        int kept = 4;

        Orphan() {
            super(1);
        }
    }

    public static class Closed implements Externalizable {
        private Closed(int x) {
        }

        Closed() {
        }

        public void writeExternal(ObjectOutput out) {
        }

        public void readExternal(ObjectInput in) {
        }
    }

    static class Greedy implements Serializable {
        int n = 1;

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            in.readInt();
        }
    }

    static class Outside implements Serializable {
        int n;
    }

    static class Loose implements Serializable {
        int n = 9;

        void writeObject(ObjectOutputStream out) throws IOException {
            out.writeInt(1);
        }

        void readObject(ObjectInputStream in) throws IOException {
            n = -1;
        }
    }

    static byte[] write(Object... objects) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        for (Object o : objects) out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] stream) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(stream)).readObject();
    }

    static void attempt(String what, byte[] stream) {
        try {
            Object o = read(stream);
            System.out.println(what + ": read " + (o == null ? "null" : o.getClass().getName()));
        } catch (Exception e) {
            System.out.println(what + ": " + e);
        }
    }

    static int find(byte[] stream, String text) {
        byte[] pattern = text.getBytes();
        for (int i = 0; i + pattern.length <= stream.length; i++) {
            int k = 0;
            while (k < pattern.length && stream[i + k] == pattern[k]) k++;
            if (k == pattern.length) return i;
        }
        return -1;
    }

    public static void main(String[] args) throws Exception {
        Holder holder = new Holder();
        holder.payload = new Opaque();
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        try {
            out.writeObject(holder);
        } catch (NotSerializableException e) {
            System.out.println("write: " + e);
        }
        out.close();
        try {
            read(bytes.toByteArray());
        } catch (WriteAbortedException e) {
            System.out.println("read aborted: " + e.getMessage());
            System.out.println("detail: " + e.detail);
        }

        attempt("zero header", new byte[] {0, 0, 0, 0});
        attempt("short header", new byte[] {(byte) 0xac});
        attempt("version 4", new byte[] {(byte) 0xac, (byte) 0xed, 0, 4});
        attempt("empty stream", new byte[] {(byte) 0xac, (byte) 0xed, 0, 5});
        attempt("bad tag", new byte[] {(byte) 0xac, (byte) 0xed, 0, 5, 0x10});
        attempt("dangling handle", new byte[] {(byte) 0xac, (byte) 0xed, 0, 5, 0x71, 0, 0x7e, 0, 0});

        Outside outside = new Outside();
        byte[] stream = write(outside);
        int at = find(stream, "SerializationErrors$Outside") + "SerializationErrors$Outside".length();
        stream[at + 7] ^= 1;
        attempt("changed uid", stream);

        stream = write(outside);
        stream[find(stream, "Outside")] = 'Q';
        attempt("missing class", stream);

        attempt("no valid constructor", write(new Orphan()));
        attempt("externalizable without public constructor", write(new Closed()));
        attempt("greedy readObject", write(new Greedy()));
        byte[] loose = write(new Loose());
        System.out.println("package-private hooks ignored: " + loose.length + " " + ((Loose) read(loose)).n);

        bytes = new ByteArrayOutputStream();
        out = new ObjectOutputStream(bytes);
        out.writeInt(5);
        out.writeObject("after");
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        try {
            in.readObject();
        } catch (OptionalDataException e) {
            System.out.println("primitive data first: length " + e.length + " eof " + e.eof);
        }
        System.out.println("then " + in.readInt() + " " + in.readObject());

        try {
            new ObjectOutputStream(new ByteArrayOutputStream()).defaultWriteObject();
        } catch (NotActiveException e) {
            System.out.println("defaultWriteObject outside: " + e.getMessage());
        }

        bytes = new ByteArrayOutputStream();
        out = new ObjectOutputStream(bytes);
        ArrayList<String> list = new ArrayList<String>();
        list.add("x");
        out.writeObject(list);
        out.writeObject(list);
        out.reset();
        out.writeObject(list);
        out.writeUnshared(list);
        out.writeObject(list);
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 70000; i++) big.append((char) ('a' + i % 26));
        big.append('\u00e9');
        out.writeObject(big.toString());
        byte[] block = new byte[3000];
        for (int i = 0; i < block.length; i++) block[i] = (byte) i;
        out.write(block);
        out.writeLong(-7);
        out.close();
        byte[] all = bytes.toByteArray();
        System.out.println("stream bytes " + all.length + " long string tag at " + find(all, "abcdefghij"));
        in = new ObjectInputStream(new ByteArrayInputStream(all));
        Object a = in.readObject();
        Object b = in.readObject();
        Object c = in.readObject();
        Object d = in.readUnshared();
        Object e = in.readObject();
        System.out.println("same before reset " + (a == b) + ", after reset " + (b == c) + ", unshared " + (c == d)
                + ", shared after unshared " + (c == e));
        String text = (String) in.readObject();
        System.out.println("long string " + text.length() + " " + text.equals(big.toString()));
        byte[] back = new byte[3000];
        in.readFully(back);
        System.out.println("block data " + Arrays.equals(back, block) + " then " + in.readLong());
        try {
            in.readByte();
        } catch (EOFException ex) {
            System.out.println("end of data: EOFException");
        }
    }
}
