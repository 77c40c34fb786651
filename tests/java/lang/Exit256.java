public class Exit256 {
    public static void main(String[] args) {
        System.out.println("before exit(256)");
        System.err.println("on stderr");
        System.exit(256);
        System.out.println("after exit");
    }
}
