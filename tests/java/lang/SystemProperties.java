// expected: vm
// The system properties: every key the Java SE 6 API lists as always present is set; those
// the VM describes itself by have this VM's values (java.version 1.6.0, specification
// versions 1.6 and 1.0). clearProperty removes a key and gives its value; setProperties(null)
// brings back the properties the VM made, and a table given replaces them.
import java.util.Properties;

public class SystemProperties {
    public static void main(String[] args) {
        String[] always = {"java.version", "java.vendor", "java.vendor.url", "java.home",
            "java.vm.specification.version", "java.vm.specification.vendor", "java.vm.specification.name",
            "java.vm.version", "java.vm.vendor", "java.vm.name", "java.specification.version",
            "java.specification.vendor", "java.specification.name", "java.class.version", "java.class.path",
            "java.library.path", "java.io.tmpdir", "java.compiler", "java.ext.dirs", "os.name", "os.arch",
            "os.version", "file.separator", "path.separator", "line.separator", "user.name", "user.home", "user.dir"};
        for (String key : always) {
            if (System.getProperty(key) == null) {
                System.out.println("missing " + key);
            }
        }
        String[] fixed = {"java.version", "java.specification.version", "java.specification.vendor",
            "java.specification.name", "java.vm.specification.version", "java.vm.specification.vendor",
            "java.vm.specification.name", "java.vm.name", "java.vm.vendor", "java.vendor", "java.class.version",
            "java.compiler", "file.separator", "path.separator"};
        for (String key : fixed) {
            System.out.println(key + "=" + System.getProperty(key));
        }
        String home = System.getProperty("java.home");
        System.out.println("extension directories under the home: "
                + System.getProperty("java.ext.dirs").equals(home + (home.endsWith("/") ? "" : "/") + "Libraries/ext/"));
        System.out.println("package java.lang version " + Package.getPackage("java.lang").getSpecificationVersion());

        System.setProperty("quirn.test.key", "one");
        System.out.println("cleared " + System.clearProperty("quirn.test.key") + ", now " + System.getProperty("quirn.test.key")
                + ", again " + System.clearProperty("quirn.test.key"));
        String[] badKeys = {null, ""};
        for (String bad : badKeys) {
            try {
                System.clearProperty(bad);
            } catch (NullPointerException e) {
                System.out.println("clearProperty(null) NullPointerException");
            } catch (IllegalArgumentException e) {
                System.out.println("clearProperty(\"\") IllegalArgumentException");
            }
        }
        System.setProperty("java.version", "changed");
        Properties own = new Properties();
        own.setProperty("only", "this");
        System.setProperties(own);
        System.out.println("replaced: " + System.getProperty("only") + " " + System.getProperty("java.version")
                + " " + (System.getProperties() == own));
        System.setProperties(null);
        System.out.println("restored: " + System.getProperty("only") + " " + System.getProperty("java.version")
                + " " + (System.getProperty("java.class.path") != null));
    }
}
