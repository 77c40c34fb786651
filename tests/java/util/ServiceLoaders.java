// cwd: scratch
import java.io.*;
import java.net.*;
import java.util.*;

/* ServiceLoader: providers listed in META-INF/services through a class loader, in order, once
 * each, cached until reload, and the configuration errors. */
public class ServiceLoaders {
    public interface Greeter {
        String greet();
    }

    public static class English implements Greeter {
        public String greet() {
            return "hello";
        }
    }

    public static class French implements Greeter {
        public String greet() {
            return "bonjour";
        }
    }

    public static class NotAGreeter {
    }

    public static class Failing implements Greeter {
        public Failing() {
            throw new IllegalStateException("no");
        }

        public String greet() {
            return "";
        }
    }

    static ClassLoader loaderWith(String dir, String text) throws IOException {
        File file = new File(dir + "/META-INF/services/ServiceLoaders$Greeter");
        file.getParentFile().mkdirs();
        Writer out = new OutputStreamWriter(new FileOutputStream(file), "UTF-8");
        out.write(text);
        out.close();
        return new URLClassLoader(new URL[] {new URL("file:" + new File(dir).getAbsolutePath() + "/")});
    }

    static String run(ServiceLoader<Greeter> loader) {
        StringBuilder text = new StringBuilder();
        try {
            for (Greeter g : loader) {
                text.append(g.greet()).append(' ');
            }
        } catch (ServiceConfigurationError e) {
            String message = e.getMessage();
            int at = message.indexOf("file:");
            if (at >= 0) {
                message = message.substring(0, at) + message.substring(message.indexOf(':', message.lastIndexOf('/')));
            }
            // newer runtimes word these two apart
            if (message.indexOf("not a subtype") >= 0) {
                message = "not a subtype";
            } else if (message.indexOf("could not be instantiated") >= 0) {
                message = "could not be instantiated";
            }
            text.append("error: ").append(message).append(e.getCause() != null ? " cause " + e.getCause() : "");
        }
        return text.toString();
    }

    public static void main(String[] args) throws Exception {
        ClassLoader good = loaderWith("good", "# greeters\nServiceLoaders$English  # the first\n\n"
                + "ServiceLoaders$French\nServiceLoaders$English\n");
        ServiceLoader<Greeter> loader = ServiceLoader.load(Greeter.class, good);
        System.out.println(loader + " " + run(loader));
        Iterator<Greeter> first = loader.iterator();
        Greeter cached = first.next();
        System.out.println("cached " + (cached == loader.iterator().next()));
        loader.reload();
        System.out.println("reloaded " + (cached == loader.iterator().next()) + " " + run(loader));
        try {
            loader.iterator().remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("remove: UnsupportedOperationException");
        }
        Iterator<Greeter> empty = ServiceLoader.load(Greeter.class).iterator();
        System.out.println("none on the class path: " + empty.hasNext());
        try {
            empty.next();
        } catch (NoSuchElementException e) {
            System.out.println("next: NoSuchElementException");
        }
        String[] bad = {"ServiceLoaders$Missing\n", "ServiceLoaders$NotAGreeter\n", "ServiceLoaders$Failing\n",
            "two names\n", "9bad\n", "a..b\n"};
        for (int i = 0; i < bad.length; i++) {
            System.out.println(run(ServiceLoader.load(Greeter.class, loaderWith("bad" + i, bad[i]))));
        }
    }
}
