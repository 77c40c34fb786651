/* Asks for a password; the callback keeps its own copy, which clearPassword overwrites. */
package javax.security.auth.callback;

import java.util.Arrays;

public class PasswordCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = 2267422647454909926L;

    private final String prompt;
    private final boolean echoOn;
    private char[] inputPassword; // null until set

    public PasswordCallback(String prompt, boolean echoOn) {
        this.prompt = Prompts.check(prompt);
        this.echoOn = echoOn;
    }

    public String getPrompt() {
        return prompt;
    }

    public boolean isEchoOn() {
        return echoOn;
    }

    public void setPassword(char[] password) {
        inputPassword = password == null ? null : (char[]) password.clone();
    }

    public char[] getPassword() {
        return inputPassword == null ? null : (char[]) inputPassword.clone();
    }

    public void clearPassword() {
        if (inputPassword != null) {
            Arrays.fill(inputPassword, ' ');
        }
    }
}
