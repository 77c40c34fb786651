// Reads the stream the host's java wrote for the Serialization program (the hex lines of its
// expected output, the masked bucket count put back as 16) and shows the graph.
import java.io.*;

public class SerializationHost {
    public static void main(String[] args) throws Exception {
        BufferedReader lines = new BufferedReader(new InputStreamReader(new FileInputStream("Serialization.out"),
                "UTF-8"));
        StringBuilder hex = new StringBuilder();
        for (String line = lines.readLine(); line != null && !line.startsWith("after"); line = lines.readLine()) {
            hex.append(line);
        }
        lines.close();
        String text = hex.toString().replace("xxxxxxxx", "00000010");
        byte[] bytes = new byte[text.length() / 2];
        for (int i = 0; i < bytes.length; i++) bytes[i] = (byte) Integer.parseInt(text.substring(2 * i, 2 * i + 2), 16);
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes));
        Object[] back = (Object[]) in.readObject();
        System.out.println("after graph " + in.readInt() + " " + in.readUTF());
        Serialization.show(back);
    }
}
