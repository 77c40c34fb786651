// cwd: scratch
// A library loaded by a class of a URLClassLoader: its JNI_OnLoad's FindClass finds a class
// that only that loader sees. args[0]: the directory of the test libraries.
import java.io.File;
import java.io.FileOutputStream;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

public class JniLoader {
    // JniHidden: a public class with no members, class-file version 50.
    static final int[] HIDDEN = {
        0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x00, 0x00, 0x32, 0x00, 0x05,
        0x07, 0x00, 0x02, 0x01, 0x00, 0x09, 'J', 'n', 'i', 'H', 'i', 'd', 'd', 'e', 'n',
        0x07, 0x00, 0x04, 0x01, 0x00, 0x10, 'j', 'a', 'v', 'a', '/', 'l', 'a', 'n', 'g', '/',
        'O', 'b', 'j', 'e', 'c', 't',
        0x00, 0x21, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };

    public static void main(String[] args) throws Exception {
        File hidden = new File("hidden");
        hidden.mkdir();
        FileOutputStream out = new FileOutputStream(new File(hidden, "JniHidden.class"));
        for (int i = 0; i < HIDDEN.length; i++) {
            out.write(HIDDEN[i]);
        }
        out.close();
        try {
            Class.forName("JniHidden");
            System.out.println("JniHidden seen from the class path");
        } catch (ClassNotFoundException e) {
            System.out.println("JniHidden not on the class path");
        }
        String classPath = new File(System.getProperty("java.class.path")).getAbsolutePath();
        URL[] urls = {new URL("file:" + classPath + "/"), new URL("file:" + hidden.getAbsolutePath() + "/")};
        URLClassLoader loader = new URLClassLoader(urls, null);
        Class<?> probe = loader.loadClass("JniLoader$Probe");
        System.out.println("probe loaded by the URLClassLoader: " + (probe.getClassLoader() == loader));
        Method load = probe.getMethod("load", String.class);
        Class<?> found = (Class<?>) load.invoke(null, args[0] + "/libjniloader.so");
        System.out.println("found in JNI_OnLoad: " + (found == null ? "nothing" : found.getName()));
        System.out.println("by the URLClassLoader: " + (found != null && found.getClassLoader() == loader));
    }

    public static class Probe {
        static native Class<?> found();

        public static Class<?> load(String path) {
            System.load(path);
            return found();
        }
    }
}
