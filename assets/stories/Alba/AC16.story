page backdrop=story/backdrops/street speaker=Alba15 term=Story_Alba_AC16
  prop story/props/books x=5 y=-182 scale=0.7
  figure worker16 love x=125 y=-175 scale=0.9 flip
  figure drovik1 worried x=-130 y=-175 scale=0.9
