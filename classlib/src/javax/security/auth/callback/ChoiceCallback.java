/* Asks for one (or several) of a list of choices. */
package javax.security.auth.callback;

public class ChoiceCallback implements Callback, java.io.Serializable {
    private static final long serialVersionUID = -3975664071579892167L;

    private final String prompt;
    private final String[] choices;
    private final int defaultChoice;
    private final boolean multipleSelectionsAllowed;
    private int[] selections; // null until set

    public ChoiceCallback(String prompt, String[] choices, int defaultChoice, boolean multipleSelectionsAllowed) {
        this.prompt = Prompts.check(prompt);
        this.choices = Prompts.check(choices);
        if (defaultChoice < 0 || defaultChoice >= choices.length) {
            throw new IllegalArgumentException();
        }
        this.defaultChoice = defaultChoice;
        this.multipleSelectionsAllowed = multipleSelectionsAllowed;
    }

    public String getPrompt() {
        return prompt;
    }

    public String[] getChoices() {
        return (String[]) choices.clone();
    }

    public int getDefaultChoice() {
        return defaultChoice;
    }

    public boolean allowMultipleSelections() {
        return multipleSelectionsAllowed;
    }

    public void setSelectedIndex(int selection) {
        selections = new int[] {selection};
    }

    public void setSelectedIndexes(int[] selections) {
        if (!multipleSelectionsAllowed) {
            throw new UnsupportedOperationException();
        }
        this.selections = selections == null ? null : (int[]) selections.clone();
    }

    public int[] getSelectedIndexes() {
        return selections == null ? null : (int[]) selections.clone();
    }
}
