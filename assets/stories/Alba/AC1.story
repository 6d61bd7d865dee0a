page backdrop=story/backdrops/street speaker=Alba00 term=Story_Alba_AC1
  figure drovik1 worried x=-125 y=-175 scale=0.9
  figure worker1 love x=125 y=-175 scale=0.9 flip
  prop story/props/sparkles x=-175 y=40 scale=0.6
