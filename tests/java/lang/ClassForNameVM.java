// expected: vm
// Class.forName's messages by this VM's rules, where the host differs: a name that is not found
// is reported in its slash form, a malformed name unchanged, and a null name is a
// ClassNotFoundException with the empty message (the host reports the dotted name, rewrites the
// malformed one and throws NullPointerException for null).
public class ClassForNameVM {
    static void attempt(String name) {
        try {
            Class<?> c = Class.forName(name);
            System.out.println(name + " -> " + c.getName());
        } catch (ClassNotFoundException e) {
            System.out.println(name + " -> ClassNotFoundException: [" + e.getMessage() + "]");
        }
    }

    public static void main(String[] args) {
        attempt("no.such.Cls");
        attempt("bad..name");
        attempt(null);
    }
}
