// expected: vm
import java.net.URL;
import java.net.URLClassLoader;

// A directory URL serves only files inside its directory: a leading '/' or a ".." part is
// refused, where a plain URL resolution would reach the files beside it, and a directory is
// no resource.
public class UrlDirectoryVM {
    public static void main(String[] args) throws Exception {
        String classes = System.getenv("QUIRN_TEST_BIN") + "/java_tests/jar-fixtures/classes/";
        URLClassLoader loader = new URLClassLoader(new URL[] {new URL("file:" + classes)});
        String[] names = {"q/data.txt", "q/../q/data.txt", "../app.jar", "q/../../app.jar", "/q/data.txt", "..", "q", ""};
        for (int i = 0; i < names.length; i++) {
            System.out.println(names[i] + " " + (loader.findResource(names[i]) != null) + " "
                    + (loader.getResourceAsStream(names[i]) != null));
        }
        System.out.println("app.jar beside it " + new java.io.File(classes + "../app.jar").isFile());
    }
}
