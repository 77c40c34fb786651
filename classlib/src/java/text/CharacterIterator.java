/*
 * Bidirectional iteration over a range of text. An iterator at an index outside its range
 * (or over an empty range) returns DONE.
 */
package java.text;

public interface CharacterIterator extends Cloneable {
    char DONE = '\uFFFF';

    char first();

    char last();

    char current();

    char next();

    char previous();

    char setIndex(int position);

    int getBeginIndex();

    int getEndIndex();

    int getIndex();

    Object clone();
}
