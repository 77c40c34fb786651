/* Asks for a line of text, with a prompt and an optional default. */
package javax.security.auth.callback;

public class TextInputCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -8064222478852811804L;

    private final String prompt;
    private final String defaultText; // null: none
    private String inputText; // null until set

    public TextInputCallback(String prompt) {
        this.prompt = Prompts.check(prompt);
        this.defaultText = null;
    }

    public TextInputCallback(String prompt, String defaultText) {
        this.prompt = Prompts.check(prompt);
        this.defaultText = Prompts.check(defaultText);
    }

    public String getPrompt() {
        return prompt;
    }

    public String getDefaultText() {
        return defaultText;
    }

    public void setText(String text) {
        this.inputText = text;
    }

    public String getText() {
        return inputText;
    }
}
