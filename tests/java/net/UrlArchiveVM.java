// expected: vm
import java.io.InputStream;
import java.net.JarURLConnection;
import java.net.URL;

// A jar: URL into a class archive (the form the class path gives its archives' resources)
// opens as a connection: the resource's length, type and bytes; a missing name is not found.
public class UrlArchiveVM {
    static String read(InputStream in) throws Exception {
        StringBuilder text = new StringBuilder();
        int c;
        while ((c = in.read()) >= 0) {
            text.append(c == '\n' ? '|' : (char) c);
        }
        in.close();
        return text.toString();
    }

    public static void main(String[] args) throws Exception {
        String archive = "jar:file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/net-fixtures/notes.qar!/";
        URL note = new URL(archive + "q/note.txt");
        JarURLConnection connection = (JarURLConnection) note.openConnection();
        System.out.println(connection.getEntryName() + " length " + connection.getContentLength() + " type "
                + connection.getContentType() + " [" + read(connection.getInputStream()) + "]");
        System.out.println("openStream [" + read(note.openStream()) + "]");
        try {
            new URL(archive + "q/none.txt").openStream();
        } catch (java.io.IOException e) {
            System.out.println("missing: " + e.getClass().getName());
        }
    }
}
