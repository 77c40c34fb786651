/*
 * Asks for a confirmation: one of a standard option set (yes/no, yes/no/cancel, ok/cancel)
 * or one of the caller's own options, with a message type for how to present it.
 */
package javax.security.auth.callback;

public class ConfirmationCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -9095656433782481624L;

    public static final int UNSPECIFIED_OPTION = -1;
    public static final int YES_NO_OPTION = 0;
    public static final int YES_NO_CANCEL_OPTION = 1;
    public static final int OK_CANCEL_OPTION = 2;
    public static final int YES = 0;
    public static final int NO = 1;
    public static final int CANCEL = 2;
    public static final int OK = 3;
    public static final int INFORMATION = 0;
    public static final int WARNING = 1;
    public static final int ERROR = 2;

    private final String prompt; // null: none
    private final int messageType;
    private final int optionType; // UNSPECIFIED_OPTION when options are given
    private final int defaultOption;
    private final String[] options; // null for a standard option set
    private int selection;

    public ConfirmationCallback(int messageType, int optionType, int defaultOption) {
        this(null, messageType, optionType, defaultOption, false);
    }

    public ConfirmationCallback(int messageType, String[] options, int defaultOption) {
        this(null, messageType, options, defaultOption, false);
    }

    public ConfirmationCallback(String prompt, int messageType, int optionType, int defaultOption) {
        this(prompt, messageType, optionType, defaultOption, true);
    }

    public ConfirmationCallback(String prompt, int messageType, String[] options, int defaultOption) {
        this(prompt, messageType, options, defaultOption, true);
    }

    private ConfirmationCallback(String prompt, int messageType, int optionType, int defaultOption,
            boolean hasPrompt) {
        this.prompt = hasPrompt ? Prompts.check(prompt) : null;
        checkMessageType(messageType);
        boolean valid;
        switch (optionType) {
            case YES_NO_OPTION:
                valid = defaultOption == YES || defaultOption == NO;
                break;
            case YES_NO_CANCEL_OPTION:
                valid = defaultOption == YES || defaultOption == NO || defaultOption == CANCEL;
                break;
            case OK_CANCEL_OPTION:
                valid = defaultOption == OK || defaultOption == CANCEL;
                break;
            default:
                valid = false;
        }
        if (!valid) {
            throw new IllegalArgumentException();
        }
        this.messageType = messageType;
        this.optionType = optionType;
        this.defaultOption = defaultOption;
        this.options = null;
    }

    private ConfirmationCallback(String prompt, int messageType, String[] options, int defaultOption,
            boolean hasPrompt) {
        this.prompt = hasPrompt ? Prompts.check(prompt) : null;
        checkMessageType(messageType);
        this.options = Prompts.check(options);
        if (defaultOption < 0 || defaultOption >= options.length) {
            throw new IllegalArgumentException();
        }
        this.messageType = messageType;
        this.optionType = UNSPECIFIED_OPTION;
        this.defaultOption = defaultOption;
    }

    private static void checkMessageType(int messageType) {
        if (messageType < INFORMATION || messageType > ERROR) {
            throw new IllegalArgumentException();
        }
    }

    public String getPrompt() {
        return prompt;
    }

    public int getMessageType() {
        return messageType;
    }

    public int getOptionType() {
        return optionType;
    }

    public String[] getOptions() {
        return options == null ? null : (String[]) options.clone();
    }

    public int getDefaultOption() {
        return defaultOption;
    }

    /** The option chosen: YES, NO, CANCEL or OK for a standard set, an index into getOptions otherwise. */
    public void setSelectedIndex(int selection) {
        this.selection = selection;
    }

    public int getSelectedIndex() {
        return selection;
    }
}
