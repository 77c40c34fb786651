public class ExitMinus1 {
    public static void main(String[] args) {
        System.out.println("before exit(-1)");
        System.err.println("on stderr");
        System.exit(-1);
        System.out.println("after exit");
    }
}
