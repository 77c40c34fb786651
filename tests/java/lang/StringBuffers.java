public class StringBuffers {
    public static void main(String[] args) {
        // Constructors and capacities.
        System.out.println(new StringBuffer().capacity() + " " + new StringBuffer(5).capacity() + " "
                + new StringBuffer("abc").capacity() + " " + new StringBuffer("").capacity());
        System.out.println("[" + new StringBuffer() + "][" + new StringBuffer(0) + "][" + new StringBuffer("xyz") + "]");
        try {
            new StringBuffer(-1);
        } catch (NegativeArraySizeException e) {
            System.out.println("negative capacity: " + e.getClass().getName());
        }
        try {
            new StringBuffer((String) null);
        } catch (NullPointerException e) {
            System.out.println("null string: NullPointerException");
        }

        // Growth: twice the capacity plus two, or what is needed.
        StringBuffer grow = new StringBuffer(5);
        grow.append("abcdef");
        System.out.println(grow + " " + grow.length() + " " + grow.capacity());
        grow.append('g');
        System.out.println(grow + " " + grow.length() + " " + grow.capacity());
        grow.append("hijklmnopqrstuvwxyz0123456789");
        System.out.println(grow + " " + grow.length() + " " + grow.capacity());
        StringBuffer empty = new StringBuffer(0);
        empty.append('x');
        System.out.println(empty + " " + empty.capacity());
        StringBuffer chars = new StringBuffer();
        for (int i = 0; i < 100; i++) {
            chars.append((char) ('a' + i % 26));
        }
        System.out.println(chars.length() + " " + chars.capacity() + " " + chars.toString().substring(20, 30));

        // null appends the text "null"; appends chain on the same buffer.
        StringBuffer chain = new StringBuffer();
        System.out.println(chain.append((String) null).append('-').append("x") == chain);
        System.out.println(chain);
        chain.append("");
        System.out.println(chain + " " + chain.length());

        // A String made by toString never changes afterwards, whatever the buffer does.
        StringBuffer shared = new StringBuffer("hello");
        String first = shared.toString();
        String again = shared.toString();
        shared.append(" world");
        String second = shared.toString();
        shared.setCharAt(0, 'J');
        shared.append('!');
        String third = shared.toString();
        shared.setLength(2);
        shared.insert(0, "<<");
        System.out.println(first + "|" + again + "|" + second + "|" + third + "|" + shared);
        StringBuffer cleared = new StringBuffer("abc");
        String before = cleared.toString();
        cleared.setLength(0);
        cleared.append("xyz");
        System.out.println(before + " " + cleared + " " + cleared.toString().length());
        StringBuffer deleted = new StringBuffer("0123456789");
        String whole = deleted.toString();
        deleted.delete(2, 5).deleteCharAt(0);
        System.out.println(whole + " " + deleted);

        // Characters beyond ASCII and text that begins as a literal.
        StringBuffer wide = new StringBuffer("\u00e9t\u00e9");
        wide.append("\u20ac").append('\u0141');
        System.out.println(wide.length() + " " + (int) wide.charAt(3) + " " + (int) wide.charAt(4));
        System.out.println(wide.toString().equals("\u00e9t\u00e9\u20ac\u0141"));

        // Many appends through the same buffer and its Strings.
        StringBuffer big = new StringBuffer();
        for (int i = 0; i < 2000; i++) {
            big.append("ab");
            if (i % 500 == 0) {
                String snapshot = big.toString();
                big.append('c');
                System.out.println(snapshot.length() + " " + big.length());
            }
        }
        System.out.println(big.length() + " " + big.toString().hashCode());
    }
}
