/* One frame of a recorded stack. The VM makes these with the five-argument constructor, passing
 * the class name in its internal slash form; the element keeps the binary name with dots. A
 * line number of -2 marks a native method. */
package java.lang;

public final class StackTraceElement implements java.io.Serializable {
    private static final long serialVersionUID = 6992337162326171013L;
    private static final int NATIVE_LINE = -2;

    private final String declaringClass;
    private final String methodName;
    private final String fileName;
    private final int lineNumber;

    public StackTraceElement(String declaringClass, String methodName, String fileName, int lineNumber) {
        if (declaringClass == null) {
            throw new NullPointerException("Declaring class is null");
        }
        if (methodName == null) {
            throw new NullPointerException("Method name is null");
        }
        this.declaringClass = declaringClass;
        this.methodName = methodName;
        this.fileName = fileName;
        this.lineNumber = lineNumber;
    }

    StackTraceElement(String declaringClass, String methodName, String fileName, int lineNumber,
            boolean isNative) {
        this(declaringClass.replace('/', '.'), methodName, fileName, isNative ? NATIVE_LINE : lineNumber);
    }

    public String getClassName() {
        return declaringClass;
    }

    public String getMethodName() {
        return methodName;
    }

    public String getFileName() {
        return fileName;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    public boolean isNativeMethod() {
        return lineNumber == NATIVE_LINE;
    }

    public String toString() {
        String where;
        if (isNativeMethod()) {
            where = "(Native Method)";
        } else if (fileName == null) {
            where = "(Unknown Source)";
        } else if (lineNumber >= 0) {
            where = "(" + fileName + ":" + lineNumber + ")";
        } else {
            where = "(" + fileName + ")";
        }
        return declaringClass + "." + methodName + where;
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof StackTraceElement)) {
            return false;
        }
        StackTraceElement other = (StackTraceElement) obj;
        return lineNumber == other.lineNumber && declaringClass.equals(other.declaringClass)
                && methodName.equals(other.methodName)
                && (fileName == null ? other.fileName == null : fileName.equals(other.fileName));
    }

    public int hashCode() {
        int hash = declaringClass.hashCode();
        hash = hash * 37 + methodName.hashCode();
        hash = hash * 37 + (fileName == null ? 0 : fileName.hashCode());
        return hash * 37 + lineNumber;
    }
}
