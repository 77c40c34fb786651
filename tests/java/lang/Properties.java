// System properties given with -D (a value with blanks and '=', an empty one), defaults of
// getProperty, mapLibraryName and getenv (PropertiesVM has the VM's own name).
public class Properties {
    public static void main(String[] args) {
        System.out.println(System.getProperty("quirn.test.value"));
        System.out.println(System.getProperty("quirn.test.empty").length());
        System.out.println(System.getProperty("quirn.test.absent", "fallback"));
        System.out.println(System.getProperty("quirn.test.absent"));
        System.out.println(System.mapLibraryName("zip"));
        System.out.println(System.getenv("QUIRN_TEST_ABSENT_VARIABLE"));
        System.out.println(System.getenv("LC_ALL"));
    }
}
