page backdrop=rooms/room16 speaker=Alba04 term=Story_Alba_AC5
  figure worker5 determined x=-110 y=-175 scale=0.9
  figure drovik1 deadpan x=135 y=-175 scale=0.9 flip
