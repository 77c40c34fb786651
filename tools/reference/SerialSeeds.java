// Writes the starting inputs of the object-stream fuzz target (tests/fuzz/seeds/serial): small
// streams of the class library's serializable classes, one file each, as the host's java writes
// them. Run with the host's java and commit the files it writes:
//
//   javac -d /tmp/seeds tools/reference/SerialSeeds.java
//   java -cp /tmp/seeds SerialSeeds tests/fuzz/seeds/serial
import java.io.*;
import java.util.*;

public class SerialSeeds {
    static void write(File directory, String name, Object... objects) throws IOException {
        ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(new File(directory, name + ".ser")));
        for (Object object : objects) {
            out.writeObject(object);
        }
        out.close();
    }

    public static void main(String[] args) throws IOException {
        File directory = new File(args[0]);
        directory.mkdirs();
        String shared = "shared";
        write(directory, "strings", "hello", shared, shared, "", "\u00e9\u20ac\0");
        write(directory, "boxes", 42, -7L, 2.5, 1.5f, true, 'q', (short) 3, (byte) -1);
        write(directory, "arrays", new int[] {1, -2, 3}, new byte[] {4, 5}, new long[] {6L}, new double[] {0.5},
              new char[] {'a'}, new boolean[] {true, false}, new short[] {7}, new float[] {8f},
              new String[] {"x", null, "x"}, new Object[][] {{1}, {"two", null}});
        HashMap<String, Object> map = new HashMap<String, Object>();
        map.put("list", new ArrayList<Integer>(Arrays.asList(1, 2, 3)));
        map.put("self-key", map.keySet().size());
        map.put(null, "null key");
        write(directory, "hashmap", map);
        TreeMap<String, Integer> tree = new TreeMap<String, Integer>();
        tree.put("b", 2);
        tree.put("a", 1);
        write(directory, "collections", new LinkedList<String>(Arrays.asList("p", "q")), tree,
              new Vector<Object>(Arrays.asList((Object) "v")), new Hashtable<String, String>(Collections.singletonMap("k", "v")),
              new HashSet<Integer>(Arrays.asList(9)), new TreeSet<String>(Arrays.asList("s", "t")));
        write(directory, "date", new Date(0L), new Date(1234567890123L));
        BitSet bits = new BitSet();
        bits.set(3);
        bits.set(70);
        write(directory, "misc", bits, new StringBuffer("buffer"), new StringBuilder("builder"),
              String.class, int[].class, Locale.US);
        // An object array that holds itself: a back reference to a handle still being read.
        Object[] cycle = new Object[2];
        cycle[0] = cycle;
        cycle[1] = "end";
        write(directory, "cycle", (Object) cycle);
        IllegalStateException thrown = new IllegalStateException("outer", new IOException("inner"));
        thrown.setStackTrace(new StackTraceElement[] {new StackTraceElement("a.B", "c", "B.java", 4)});
        thrown.getCause().setStackTrace(new StackTraceElement[0]);
        write(directory, "throwable", thrown);
    }
}
