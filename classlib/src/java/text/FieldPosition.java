/*
 * Names one field of formatted output (by integer id, by attribute, or both) and receives the
 * range of its first occurrence. A format fills it only when the field matches.
 */
package java.text;

public class FieldPosition {
    int field;
    int beginIndex;
    int endIndex;
    private Format.Field attribute;

    public FieldPosition(int field) {
        this.field = field;
    }

    public FieldPosition(Format.Field attribute) {
        this(attribute, -1);
    }

    public FieldPosition(Format.Field attribute, int fieldID) {
        this.attribute = attribute;
        this.field = fieldID;
    }

    public Format.Field getFieldAttribute() {
        return attribute;
    }

    public int getField() {
        return field;
    }

    public int getBeginIndex() {
        return beginIndex;
    }

    public int getEndIndex() {
        return endIndex;
    }

    public void setBeginIndex(int bi) {
        beginIndex = bi;
    }

    public void setEndIndex(int ei) {
        endIndex = ei;
    }

    /** Whether this position asks for the field given by attribute or id. */
    boolean matches(Format.Field fieldAttribute, int fieldId) {
        if (attribute != null) {
            return attribute == fieldAttribute;
        }
        return fieldId != -1 && field == fieldId;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof FieldPosition)) {
            return false;
        }
        FieldPosition other = (FieldPosition) obj;
        if (attribute == null ? other.attribute != null : !attribute.equals(other.attribute)) {
            return false;
        }
        return field == other.field && beginIndex == other.beginIndex && endIndex == other.endIndex;
    }

    public int hashCode() {
        return (field << 24) | (beginIndex << 16) | endIndex;
    }

    public String toString() {
        return getClass().getName() + "[field=" + field + ",attribute=" + attribute + ",beginIndex="
                + beginIndex + ",endIndex=" + endIndex + ']';
    }
}
