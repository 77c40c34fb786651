/* How long annotations of a type are kept: in the source, the class file, or at run time. */
package java.lang.annotation;

public enum RetentionPolicy {
    SOURCE, CLASS, RUNTIME
}
