// Driver of the properties fuzz target: the input as a properties file, read as bytes
// (ISO 8859-1) and as characters (UTF-8). Whatever loads must survive a round trip: stored
// and loaded again it gives the same table. Malformed input is refused only with
// IllegalArgumentException (a bad \\u escape); anything else that escapes is a finding.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.InputStreamReader;
import java.io.StringReader;
import java.io.StringWriter;
import java.util.Properties;

public class FuzzProperties {
    public static void fuzz(byte[] data) throws Exception {
        Properties fromBytes = new Properties();
        try {
            fromBytes.load(new ByteArrayInputStream(data));
            roundTrip(fromBytes);
        } catch (IllegalArgumentException e) {
            // refused
        }
        Properties fromChars = new Properties();
        try {
            fromChars.load(new InputStreamReader(new ByteArrayInputStream(data), "UTF-8"));
            roundTrip(fromChars);
        } catch (IllegalArgumentException e) {
            // refused
        }
    }

    private static void roundTrip(Properties properties) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        properties.store(bytes, "round trip");
        Properties again = new Properties();
        again.load(new ByteArrayInputStream(bytes.toByteArray()));
        if (!again.equals(properties)) {
            throw new AssertionError("stored as bytes and loaded: " + again + " for " + properties);
        }
        StringWriter chars = new StringWriter();
        properties.store(chars, null);
        again = new Properties();
        again.load(new StringReader(chars.toString()));
        if (!again.equals(properties)) {
            throw new AssertionError("stored as chars and loaded: " + again + " for " + properties);
        }
    }
}
