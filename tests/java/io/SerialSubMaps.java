// Ranged and descending views of a TreeMap in serialized form: the bytes, what they read back
// as, and a stream whose range was damaged (low above high).
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Collections;
import java.util.Map;
import java.util.NavigableMap;
import java.util.TreeMap;

public class SerialSubMaps {
    static byte[] write(Object value) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(value);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] bytes) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
    }

    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(Character.forDigit((b >> 4) & 15, 16)).append(Character.forDigit(b & 15, 16));
        }
        return text.toString();
    }

    public static void main(String[] args) throws Exception {
        TreeMap<String, Integer> map = new TreeMap<String, Integer>();
        TreeMap<String, Integer> reversed = new TreeMap<String, Integer>(Collections.reverseOrder());
        for (int i = 0; i < 6; i++) {
            map.put("k" + i, i);
            reversed.put("k" + i, i);
        }
        Object[][] views = {
            {"subMap", map.subMap("k1", "k4")},
            {"headMap inclusive", map.headMap("k2", true)},
            {"tailMap", map.tailMap("k3")},
            {"descendingMap", map.descendingMap()},
            {"descending subMap", map.descendingMap().subMap("k4", true, "k1", false)},
            {"reversed tailMap", reversed.tailMap("k2")},
        };
        for (Object[] view : views) {
            byte[] bytes = write(view[1]);
            NavigableMap<?, ?> back = (NavigableMap<?, ?>) read(bytes);
            System.out.println(view[0] + ": " + hex(bytes));
            System.out.println("  " + back.getClass().getName() + " " + back + " first " + back.firstKey()
                    + " comparator " + (back.comparator() == null ? "natural" : "set") + " equal "
                    + back.equals(view[1]));
            Map.Entry<?, ?> last = back.lastEntry();
            System.out.println("  last " + last + ", descending " + back.descendingMap());
        }
        String damaged = hex(write(map.subMap("k1", "k4"))).replace(hex("k1".getBytes()), hex("k9".getBytes()));
        byte[] bytes = new byte[damaged.length() / 2];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) Integer.parseInt(damaged.substring(2 * i, 2 * i + 2), 16);
        }
        // Read back here the damaged range is refused; the host reads it as an empty view.
        boolean refusedOrEmpty;
        try {
            refusedOrEmpty = ((Map<?, ?>) read(bytes)).isEmpty();
        } catch (java.io.InvalidObjectException e) {
            refusedOrEmpty = true;
        }
        System.out.println("damaged range refused or empty: " + refusedOrEmpty);
    }
}
