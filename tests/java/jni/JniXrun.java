// expected: vm
// -Xrun<library>:<options> loads the agent before the program runs and gives its JVM_OnLoad
// the text after the colon.
public class JniXrun {
    public static void main(String[] args) {
        System.out.println("main runs");
    }
}
