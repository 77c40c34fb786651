// Class.forName: found classes, arrays, and the names it refuses (ClassForNameVM has the
// messages that are this VM's own).
public class ClassForName {
    static class Inner {
        static {
            System.out.println("Inner initialised");
        }
    }

    static void attempt(String name) {
        try {
            Class<?> c = Class.forName(name);
            System.out.println(name + " -> " + c.getName());
        } catch (ClassNotFoundException e) {
            System.out.println(name + " -> ClassNotFoundException: " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        attempt("java.lang.String");
        attempt("ClassForName$Inner");
        attempt("[I");
        attempt("[[Ljava.lang.String;");
        attempt("int");
        attempt("void");
        attempt("");
        System.out.println("int[][] component: " + int[][].class.getComponentType().getName());
        System.out.println("int[] component: " + int[].class.getComponentType().getName());
        System.out.println("String component: " + (String.class.getComponentType() == null));
        System.out.println("Object[][] component is Object[]: "
                + (Object[][].class.getComponentType() == Object[].class));
    }
}
