// Serialization benchmark: a graph of small objects, lists, maps and arrays written and read
// back; prints the milliseconds of the writes and the reads (tools/bench_serial.sh compares
// them with the host's java -Xint).
import java.io.*;
import java.util.*;

public class SerialBench {
    static class Item implements Serializable {
        int id;
        long stamp;
        double price;
        boolean active;
        String name;
        int[] counts;
        Item parent;

        Item(int id, Item parent) {
            this.id = id;
            this.stamp = id * 1000003L;
            this.price = id / 7.0;
            this.active = id % 3 == 0;
            this.name = "item" + id;
            this.counts = new int[] {id, id + 1, id + 2};
            this.parent = parent;
        }
    }

    static class Custom implements Serializable {
        transient int a;
        transient String b;

        Custom(int a) {
            this.a = a;
            this.b = "c" + a;
        }

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeInt(a);
            out.writeUTF(b);
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            a = in.readInt();
            b = in.readUTF();
        }
    }

    static Object graph(int size) {
        ArrayList<Object> list = new ArrayList<Object>();
        HashMap<String, Object> map = new HashMap<String, Object>();
        Item previous = null;
        for (int i = 0; i < size; i++) {
            Item item = new Item(i, previous);
            previous = i % 10 == 9 ? null : item;
            list.add(item);
            if (i % 4 == 0) map.put(item.name, Integer.valueOf(i));
            if (i % 5 == 0) list.add(new Custom(i));
        }
        return new Object[] {list, map, new byte[2048], "done"};
    }

    public static void main(String[] args) throws Exception {
        int rounds = args.length > 0 ? Integer.parseInt(args[0]) : 20;
        int size = args.length > 1 ? Integer.parseInt(args[1]) : 200;
        Object graph = graph(size);
        byte[] stream = null;
        long writeStart = System.currentTimeMillis();
        for (int r = 0; r < rounds; r++) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream out = new ObjectOutputStream(bytes);
            out.writeObject(graph);
            out.close();
            stream = bytes.toByteArray();
        }
        long writeMs = System.currentTimeMillis() - writeStart;
        long readStart = System.currentTimeMillis();
        int check = 0;
        for (int r = 0; r < rounds; r++) {
            ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(stream));
            Object[] back = (Object[]) in.readObject();
            check += ((List<?>) back[0]).size();
        }
        long readMs = System.currentTimeMillis() - readStart;
        System.out.println("write " + writeMs);
        System.out.println("read " + readMs);
        System.out.println("bytes " + stream.length + " check " + check);
    }
}
