/* Gives an annotation type its retention policy (CLASS when absent). */
package java.lang.annotation;

@Retention(RetentionPolicy.RUNTIME)
public @interface Retention {
    RetentionPolicy value();
}
