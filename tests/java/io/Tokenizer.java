// StreamTokenizer over a table of inputs, with the default syntax and with each setting changed.
import java.io.*;

public class Tokenizer {
    interface Setup {
        void apply(StreamTokenizer t);
    }

    static void run(String label, String input, Setup setup) throws IOException {
        StreamTokenizer t = new StreamTokenizer(new StringReader(input));
        if (setup != null) setup.apply(t);
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < 40; i++) {
            int type = t.nextToken();
            out.append(t.toString().replace("\n", "\\n").replace("\r", "\\r")).append(' ');
            if (type == StreamTokenizer.TT_EOF) break;
        }
        System.out.println(label + ": " + out);
    }

    public static void main(String[] args) throws IOException {
        String[] inputs = {
            "hello world 42 -3.5 .5 - -x 1.2.3",
            "\"quoted \\\"string\\\"\" 'single' \"open\nnext",
            "esc \"\\t\\n\\101\\7\\400\\q\"",
            "a/b // comment\nc /* block\n */ d",
            "word# not a comment\r\nline2\rline3",
            "caf\u00e9 \u20ac \u4e2d\u6587 x",
            "a.b-c _under 3x",
            "",
        };
        for (String input : inputs) run("default", input, null);
        Setup eol = new Setup() {
            public void apply(StreamTokenizer t) {
                t.eolIsSignificant(true);
            }
        };
        Setup comments = new Setup() {
            public void apply(StreamTokenizer t) {
                t.slashSlashComments(true);
                t.slashStarComments(true);
                t.ordinaryChar('/');
            }
        };
        Setup custom = new Setup() {
            public void apply(StreamTokenizer t) {
                t.resetSyntax();
                t.wordChars('a', 'z');
                t.whitespaceChars(',', ',');
                t.quoteChar('|');
                t.commentChar('#');
                t.lowerCaseMode(true);
            }
        };
        Setup ordinary = new Setup() {
            public void apply(StreamTokenizer t) {
                t.ordinaryChars('0', '9');
                t.wordChars('_', '_');
                t.ordinaryChar('"');
                t.lowerCaseMode(true);
            }
        };
        for (String input : inputs) {
            run("eol", input, eol);
            run("comments", input, comments);
        }
        run("custom", "abc,def|q u|# skip\nXyz 12", custom);
        run("ordinary", "ABC 123 _x \"q\"", ordinary);
        StreamTokenizer t = new StreamTokenizer(new StringReader("one two"));
        System.out.println(t + " " + t.lineno());
        t.pushBack();
        t.nextToken();
        t.pushBack();
        System.out.println(t.nextToken() + " " + t.sval + " " + t.nextToken() + " " + t.sval + " " + t.nextToken());
        StreamTokenizer bytes = new StreamTokenizer(new ByteArrayInputStream("b 7\n".getBytes("US-ASCII")));
        System.out.println(bytes.nextToken() + " " + bytes.sval + " " + bytes.nextToken() + " " + bytes.nval + " "
                + bytes.nextToken() + " " + bytes.lineno());
    }
}
