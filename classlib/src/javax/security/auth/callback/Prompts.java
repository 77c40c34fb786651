/* The argument checks the callbacks share. */
package javax.security.auth.callback;

final class Prompts {
    private Prompts() {
    }

    /** IllegalArgumentException for a null or empty text. */
    static String check(String text) {
        if (text == null || text.length() == 0) {
            throw new IllegalArgumentException();
        }
        return text;
    }

    /** IllegalArgumentException unless texts has entries and none is null or empty; a copy. */
    static String[] check(String[] texts) {
        if (texts == null || texts.length == 0) {
            throw new IllegalArgumentException();
        }
        for (int i = 0; i < texts.length; i++) {
            check(texts[i]);
        }
        return (String[]) texts.clone();
    }
}
