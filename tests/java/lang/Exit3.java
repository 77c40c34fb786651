public class Exit3 {
    public static void main(String[] args) {
        System.out.println("before exit(3)");
        System.err.println("on stderr");
        System.exit(3);
        System.out.println("after exit");
    }
}
