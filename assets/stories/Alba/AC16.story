page backdrop=rooms/room1 speaker=Alba15 term=Story_Alba_AC16
  prop story/props/books x=175 y=-178
  figure worker16 love x=65 y=-175 scale=0.9 flip
  figure drovik1 worried x=-120 y=-175 scale=0.9
