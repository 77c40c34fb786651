// A String taken from a StringBuffer keeps its text whatever the buffer does afterwards: every
// kind of change, made after toString, leaves the Strings handed out before it as they were.
public class StringBufferCopies {
    interface Change {
        void apply(StringBuffer buffer);
    }

    public static void main(String[] args) {
        String[] names = {"append", "insert", "setCharAt", "setLength shorter", "setLength longer",
                "deleteCharAt", "delete", "replace", "reverse", "append self"};
        Change[] changes = {
            new Change() { public void apply(StringBuffer b) { b.append("xyz"); } },
            new Change() { public void apply(StringBuffer b) { b.insert(1, '-'); } },
            new Change() { public void apply(StringBuffer b) { b.setCharAt(0, 'Q'); } },
            new Change() { public void apply(StringBuffer b) { b.setLength(2); } },
            new Change() { public void apply(StringBuffer b) { b.setLength(6); } },
            new Change() { public void apply(StringBuffer b) { b.deleteCharAt(1); } },
            new Change() { public void apply(StringBuffer b) { b.delete(0, 2); } },
            new Change() { public void apply(StringBuffer b) { b.replace(1, 3, "[]"); } },
            new Change() { public void apply(StringBuffer b) { b.reverse(); } },
            new Change() { public void apply(StringBuffer b) { b.append(b); } },
        };
        for (int i = 0; i < changes.length; i++) {
            StringBuffer buffer = new StringBuffer("abcd");
            String before = buffer.toString();
            changes[i].apply(buffer);
            String after = buffer.toString();
            changes[i].apply(buffer);
            System.out.println(names[i] + ": " + before + " | " + after.replace('\0', '0') + " | "
                    + buffer.toString().replace('\0', '0'));
        }
    }
}
