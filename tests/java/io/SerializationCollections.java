// The serialized forms of more library classes against the host: LinkedList, HashSet,
// LinkedHashSet and Date, written (in hex) and read back.
import java.io.*;
import java.util.*;

public class SerializationCollections {
    public static void main(String[] args) throws Exception {
        LinkedList<Object> linked = new LinkedList<Object>();
        linked.add("first");
        linked.add(Integer.valueOf(2));
        linked.add(null);
        HashSet<String> set = new HashSet<String>();
        set.add("only");
        LinkedHashSet<Integer> ordered = new LinkedHashSet<Integer>();
        for (int i = 5; i > 0; i--) ordered.add(Integer.valueOf(i * 100));
        Date date = new Date(1234567890123L);
        Object[] all = {linked, set, ordered, date, new LinkedList<Object>()};
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(all);
        out.close();
        byte[] stream = bytes.toByteArray();
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < stream.length; i++) hex.append(Integer.toHexString(0x100 | (stream[i] & 0xFF)).substring(1));
        for (int k = 0; k < hex.length(); k += 96) System.out.println(hex.substring(k, Math.min(hex.length(), k + 96)));
        Object[] back = (Object[]) new ObjectInputStream(new ByteArrayInputStream(stream)).readObject();
        for (int i = 0; i < back.length; i++) System.out.println(back[i].getClass().getName() + " " + back[i]);
        LinkedList<Object> list = (LinkedList<Object>) back[0];
        list.addFirst("zero");
        list.removeLast();
        System.out.println(list + " " + list.size());
        HashSet<String> s = (HashSet<String>) back[1];
        s.add("more");
        System.out.println(s.contains("only") + " " + s.contains("more") + " " + s.size());
        System.out.println(((Date) back[3]).getTime() == date.getTime());
    }
}
