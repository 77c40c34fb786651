/* Asks for a name, with a prompt and an optional default. */
package javax.security.auth.callback;

public class NameCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = 3770938795909392253L;

    private final String prompt;
    private final String defaultName; // null: none
    private String inputName; // null until set

    public NameCallback(String prompt) {
        this.prompt = Prompts.check(prompt);
        this.defaultName = null;
    }

    public NameCallback(String prompt, String defaultName) {
        this.prompt = Prompts.check(prompt);
        this.defaultName = Prompts.check(defaultName);
    }

    public String getPrompt() {
        return prompt;
    }

    public String getDefaultName() {
        return defaultName;
    }

    public void setName(String name) {
        this.inputName = name;
    }

    public String getName() {
        return inputName;
    }
}
