// expected: vm
// Every one-byte change of a small stream: each read ends in an object or an exception.
import java.io.*;
import java.util.*;

public class SerialFlips {
    static class Point implements Serializable {
        int x;
        long y;
        String name;
        int[] values;
        Point next;

        private void writeObject(ObjectOutputStream out) throws IOException {
            out.defaultWriteObject();
            out.writeShort(77);
        }

        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            in.defaultReadObject();
            in.readShort();
        }
    }

    enum Mode { ON, OFF }

    public static void main(String[] args) throws Exception {
        Point p = new Point();
        p.x = 3;
        p.y = -4;
        p.name = "pt";
        p.values = new int[] {1, 2};
        p.next = p;
        ArrayList<Object> list = new ArrayList<Object>();
        list.add(p);
        list.add(Mode.OFF);
        list.add(Integer.valueOf(5));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(list);
        out.close();
        byte[] stream = bytes.toByteArray();
        TreeMap<String, Integer> outcomes = new TreeMap<String, Integer>();
        int[] masks = {0x01, 0x10, 0x80, 0xFF};
        int reads = 0;
        for (int at = 0; at < stream.length; at++) {
            for (int m = 0; m < masks.length; m++) {
                byte[] changed = stream.clone();
                changed[at] ^= (byte) masks[m];
                String outcome;
                try {
                    ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(changed));
                    Object back = in.readObject();
                    outcome = back == null ? "null" : "object";
                } catch (Throwable e) {
                    outcome = e.getClass().getName();
                }
                Integer seen = outcomes.get(outcome);
                outcomes.put(outcome, seen == null ? 1 : seen + 1);
                reads++;
            }
        }
        System.out.println("stream of " + stream.length + " bytes, " + reads + " reads");
        for (Map.Entry<String, Integer> e : outcomes.entrySet()) System.out.println(e.getKey() + " " + e.getValue());
    }
}
