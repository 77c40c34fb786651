// java.lang.Compiler without a compiler to machine code: every request is answered and does
// nothing.
public class CompilerCalls {
    public static void main(String[] args) {
        System.out.println("compileClass " + Compiler.compileClass(CompilerCalls.class));
        System.out.println("compileClasses " + Compiler.compileClasses("CompilerCalls"));
        System.out.println("command " + Compiler.command("anything"));
        Compiler.disable();
        Compiler.enable();
        System.out.println("still running " + Integer.parseInt("42"));
    }
}
