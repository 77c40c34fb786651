// A graph of every kind the stream format has, written, shown in hex and read back. The
// HashMap's bucket count is shown as xxxxxxxx: it depends on the map's own sizing.
import java.io.*;
import java.util.*;

class SerialTop implements Serializable {
    int count;
    protected String label = "top";
    static int instances;
    transient long cache;

    SerialTop() {
    }

    public SerialTop(int count) {
        this.count = count;
    }

    public int getCount() {
        return count;
    }

    void bump() {
        count++;
    }

    public String toString() {
        return "SerialTop(" + count + "," + label + ")";
    }
}

public class Serialization {
    enum Color {
        RED, GREEN {
            public String toString() {
                return "green!";
            }
        }, BLUE
    }

    static class Base {
        int baseValue;
        String baseNote;

        Base() {
            baseValue = 99;
            baseNote = "made by Base()";
        }
    }

    protected static class Member implements Serializable {
        public static final int LIMIT = 3;
        double weight = 1.5;
        private int hidden;

        protected Member() {
        }

        public synchronized void touch() {
            hidden++;
        }

        public String toString() {
            return "Member(" + weight + "," + hidden + ")";
        }
    }

    static class Node extends Base implements Serializable {
        private static final long serialVersionUID = 1L;
        boolean z;
        byte b;
        char c;
        short s;
        int i;
        long j;
        float f;
        double d;
        String str;
        Object nothing;
        int[][] grid;
        Node next;
        transient int skipped = 5;
        Color color;
        Color other;
        Integer boxed;

        Node(int seed) {
            z = seed % 2 == 1;
            b = (byte) (-seed);
            c = (char) ('A' + seed);
            s = (short) (-300 * seed);
            i = 123456789 * seed;
            j = -1234567890123L * seed;
            f = 1.25f * seed;
            d = -2.5e-300 * seed;
            str = "n\u00e9\u4e2d" + seed;
        }

        public String toString() {
            return "Node(" + z + "," + b + "," + (int) c + "," + s + "," + i + "," + j + "," + f + "," + d + "," + str + ","
                    + nothing + "," + Arrays.deepToString(grid) + ",skipped=" + skipped + "," + color + "," + other + ","
                    + boxed + ",base=" + baseValue + "/" + baseNote + ")";
        }
    }

    static class Custom implements Serializable {
        int x;
        transient String extra;

        Custom(int x) {
            this.x = x;
        }

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeUTF("extra for " + x);
            out.writeInt(x * 2);
            out.writeObject(new int[] {x});
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            extra = in.readUTF() + "/" + in.readInt() + "/" + ((int[]) in.readObject())[0];
        }

        public String toString() {
            return "Custom(" + x + "," + extra + ")";
        }
    }

    static class Fields implements Serializable {
        private static final ObjectStreamField[] serialPersistentFields = {
            new ObjectStreamField("total", Integer.TYPE), new ObjectStreamField("name", String.class)};
        transient int a;
        transient int b;
        transient String name;

        private void writeObject(ObjectOutputStream out) throws IOException {
            ObjectOutputStream.PutField fields = out.putFields();
            fields.put("total", a + b);
            fields.put("name", name);
            out.writeFields();
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            ObjectInputStream.GetField fields = in.readFields();
            a = fields.get("total", -1);
            name = (String) fields.get("name", "none");
        }

        public String toString() {
            return "Fields(" + a + "," + b + "," + name + ")";
        }
    }

    static class Heavy implements Serializable {
        int weight;

        Heavy(int weight) {
            this.weight = weight;
        }

        Object writeReplace() {
            return new HeavyForm(weight);
        }

        public String toString() {
            return "Heavy(" + weight + ")";
        }
    }

    static class HeavyForm implements Serializable {
        int w;

        HeavyForm(int w) {
            this.w = w;
        }

        Object readResolve() {
            return new Heavy(w + 1000);
        }
    }

    static class Single implements Serializable {
        static final Single INSTANCE = new Single();

        Object readResolve() {
            return INSTANCE;
        }

        public String toString() {
            return "Single";
        }
    }

    public static class Ext implements Externalizable {
        int a;
        String text;

        public Ext() {
            text = "made by Ext()";
        }

        Ext(int a, String text) {
            this.a = a;
            this.text = text;
        }

        public void writeExternal(ObjectOutput out) throws IOException {
            out.writeInt(a);
            out.writeUTF(text);
            out.writeObject(Color.BLUE);
        }

        public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
            a = in.readInt();
            text = text + "+" + in.readUTF() + "+" + in.readObject();
        }

        public String toString() {
            return "Ext(" + a + "," + text + ")";
        }
    }

    static Object[] graph() {
        Node first = new Node(1);
        Node second = new Node(2);
        int[][] grid = {{1, 2, 3}, null, {}, {-1}};
        first.grid = grid;
        second.grid = grid;
        first.next = second;
        second.next = first;
        first.color = Color.RED;
        first.other = Color.GREEN;
        second.color = Color.GREEN;
        first.boxed = Integer.valueOf(77);
        second.boxed = first.boxed;
        Fields fields = new Fields();
        fields.a = 3;
        fields.b = 4;
        fields.name = "persistent";
        ArrayList<Object> list = new ArrayList<Object>();
        list.add("one");
        list.add(Integer.valueOf(2));
        list.add(null);
        list.add(first);
        HashMap<String, Object> map = new HashMap<String, Object>();
        map.put("key", Long.valueOf(-5));
        return new Object[] {first, second, new Custom(21), fields, new Heavy(5), Single.INSTANCE, new Ext(8, "ext"),
            list, map, "plain", null, Color.class, new SerialTop(4), new Member(), Boolean.TRUE,
            Byte.valueOf((byte) -1), Character.valueOf('q'), Short.valueOf((short) 9), Float.valueOf(0.5f),
            Double.valueOf(-0.0), new long[] {Long.MIN_VALUE}, new String[] {"a", "plain"}};
    }

    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (int k = 0; k < bytes.length; k++) {
            String h = Integer.toHexString(bytes[k] & 0xFF);
            text.append(h.length() == 1 ? "0" + h : h);
        }
        return text.toString();
    }

    // The HashMap's fields (load factor 0.75, threshold 12), then its block of bucket count
    // and size: the bucket count is masked.
    static String masked(String hex) {
        String marker = "3f4000000000000c7708";
        int at = hex.indexOf(marker);
        if (at < 0) return hex;
        int from = at + marker.length();
        return hex.substring(0, from) + "xxxxxxxx" + hex.substring(from + 8);
    }

    static void show(Object[] back) {
        Node first = (Node) back[0];
        Node second = (Node) back[1];
        System.out.println(first);
        System.out.println(second);
        System.out.println("cycle " + (first.next == second) + " " + (second.next == first));
        System.out.println("shared grid " + (first.grid == second.grid) + " boxed " + (first.boxed == second.boxed));
        System.out.println("enum identity " + (first.color == Color.RED) + " " + (first.other == Color.GREEN));
        for (int k = 2; k < back.length; k++) {
            Object o = back[k];
            String shown = o instanceof long[] ? Arrays.toString((long[]) o)
                    : o instanceof Object[] ? Arrays.toString((Object[]) o) : String.valueOf(o);
            System.out.println(k + ": " + (o == null ? "null" : o.getClass().getName()) + " " + shown);
        }
        System.out.println("single " + (back[5] == Single.INSTANCE));
        ArrayList<?> list = (ArrayList<?>) back[7];
        System.out.println("list element is first " + (list.get(3) == first));
        System.out.println("strings shared " + (((String[]) back[21])[1] == back[9]));
    }

    public static void main(String[] args) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(graph());
        out.writeInt(2024);
        out.writeUTF("trailer");
        out.close();
        String hex = masked(hex(bytes.toByteArray()));
        for (int k = 0; k < hex.length(); k += 96) System.out.println(hex.substring(k, Math.min(hex.length(), k + 96)));

        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        Object[] back = (Object[]) in.readObject();
        System.out.println("after graph " + in.readInt() + " " + in.readUTF());
        show(back);
        try {
            in.readObject();
        } catch (EOFException e) {
            System.out.println("end: EOFException");
        }

        System.out.println("uid SerialTop " + ObjectStreamClass.lookup(SerialTop.class).getSerialVersionUID());
        System.out.println("uid Member " + ObjectStreamClass.lookup(Member.class).getSerialVersionUID());
        System.out.println("uid Node " + ObjectStreamClass.lookup(Node.class).getSerialVersionUID());
        System.out.println("uid int[][] " + ObjectStreamClass.lookup(int[][].class).getSerialVersionUID());
        System.out.println("uid Color " + ObjectStreamClass.lookup(Color.class).getSerialVersionUID());
        System.out.println("not serializable " + ObjectStreamClass.lookup(Base.class));
        System.out.println(ObjectStreamClass.lookup(Node.class).getField("grid").getTypeString());
        System.out.println(Arrays.toString(ObjectStreamClass.lookup(Node.class).getFields()));
    }
}
