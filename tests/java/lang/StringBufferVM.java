// expected: vm
// What only this VM's StringBuffer shows: toString hands out one String until the next change,
// and an empty buffer gives the interned empty String (StringBufferCopies checks what the
// Strings handed out hold).
public class StringBufferVM {
    public static void main(String[] args) {
        StringBuffer buffer = new StringBuffer("abc");
        String first = buffer.toString();
        System.out.println("same String until a change: " + (first == buffer.toString()));
        buffer.append('d');
        String second = buffer.toString();
        System.out.println("a new one after it: " + (first != second));
        buffer.append("");
        System.out.println("an empty append is a change: " + (second != buffer.toString()));
        System.out.println("empty is the literal: " + (new StringBuffer().toString() == "")
                + " " + (new StringBuffer("").toString() == ""));
        StringBuffer cleared = new StringBuffer("xyz");
        cleared.setLength(0);
        System.out.println("cleared is the literal: " + (cleared.toString() == ""));
    }
}
